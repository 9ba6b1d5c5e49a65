/*
 * Samples cubic Bezier curves into points with a bounding box, and uses the samples to tell how
 * far back a dragged character may go at a given x. The game's curves come from one JSON file per
 * area and are sampled when `Of` is first called, into a table that lasts as long as the process.
 * The scene components build the same kind of curve from four nodes and draw it with line
 * renderers, without feeding anything back into that table.
 */
#include "game/hub/world/grid/drag_bounds.hpp"

#include "engine/core/strings.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/record.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

/// One curve of the file, as (x, z) points in the order of `DragBoundCurve`.
struct CurveRecord {
    Vec2 start{0};
    Vec2 startControl{0};
    Vec2 end{0};
    Vec2 endControl{0};

    ENGINE_RECORD(start, startControl, end, endControl)
};

struct DragBoundsFile {
    std::vector<CurveRecord> boundData;

    ENGINE_RECORD(boundData)
};

// The second coordinate of a point in the file is world z, so it moves to the third place and the
// height becomes 0.
Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

} // namespace

std::vector<Vec3> GetPathPositions(const DragBoundCurve& curve, int resolution) {
    const auto& [start, startControl, end, endControl] = curve;
    // A single point would make the step below divide by zero, and none at all would leave
    // `GetBoundingBox` without the first point it starts from.
    const int count = std::max(resolution, 2);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float u = 1 - t;
        // The end control weighs in third although the curve lists it last. With 5 points t runs
        // 0, 0.25, 0.5, 0.75, 1, and at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
        points.push_back(u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl +
                         t * t * t * end);
    }
    return points;
}

Rect GetBoundingBox(const std::vector<Vec3>& points) {
    Vec2 min{points.front().x, points.front().z};
    Vec2 max = min;
    for (const Vec3 point : points) {
        min = glm::min(min, Vec2(point.x, point.z));
        max = glm::max(max, Vec2(point.x, point.z));
    }
    return Rect::FromCorners(min, max);
}

DragBoundData DragBoundData::FromCurve(const DragBoundCurve& curve) {
    std::vector<Vec3> points = GetPathPositions(curve, DragBoundHolder::SEGMENT_COUNT);
    const Rect box = GetBoundingBox(points);
    return {box, std::move(points)};
}

std::optional<float> DragBoundData::DepthLimitAt(float x, float maxZ) const {
    // A curve whose smallest z is at `maxZ` or behind it cannot limit anything that the back edge
    // does not limit already.
    if (x < _curveBoundingBox.x || x > _curveBoundingBox.Max().x || _curveBoundingBox.y >= maxZ) {
        return std::nullopt;
    }
    // Of the two samples around x the one nearer to the middle counts, so the limit errs towards the viewer.
    const auto firstDepth = [](auto from, auto to, auto isPast) {
        const auto found = std::find_if(from, to, isPast);
        return found == to ? 0 : found->z;
    };
    // This relies on samples that run from left to right. With samples at x 0, 1, 2, 3 and 4 the
    // middle is 2: for x 0.5 the search from the start stops at 1, and for 3.5 the search from the
    // end stops at 3.
    if (x < _curvePoints[_curvePoints.size() / 2].x) {
        return firstDepth(_curvePoints.begin(), _curvePoints.end(), [x](Vec3 point) { return point.x > x; });
    }
    return firstDepth(_curvePoints.rbegin(), _curvePoints.rend(), [x](Vec3 point) { return point.x < x; });
}

DragBoundDataHolder::DragBoundDataHolder(std::vector<DragBoundCurve> curves) : _curves(std::move(curves)) {
    for (const DragBoundCurve& curve : _curves) {
        _boundData.push_back(DragBoundData::FromCurve(curve));
    }
}

const DragBoundDataHolder& DragBoundDataHolder::Of(HubAreaType area) {
    static const auto HOLDERS = [] {
        std::vector<DragBoundDataHolder> holders;
        for (const HubAreaType each : ValuesOf<HubAreaType>()) {
            const auto file =
                LoadContent<DragBoundsFile>(fmt::format("balance/hub/drag_bounds/{}.json", ToLower(NameOf(each))));
            std::vector<DragBoundCurve> curves;
            for (const CurveRecord& curve : file.boundData) {
                curves.push_back({OnGround(curve.start), OnGround(curve.startControl), OnGround(curve.end),
                                  OnGround(curve.endControl)});
            }
            holders.emplace_back(std::move(curves));
        }
        return holders;
    }();
    // The table is filled in the order of `ValuesOf`, so the index is right only while that order
    // follows the enum's numbers from 0 up.
    return HOLDERS.at(static_cast<std::size_t>(area));
}

std::vector<Vec3> DragBounds::GetPathPositions(int resolution) const {
    // The nodes are read anew on each call, so a node that was moved shows in the next drawing or
    // sampling.
    const auto& [start, startControl, end, endControl] = _parts.pathPoints;
    return hub::GetPathPositions({start->Position(), startControl->Position(), end->Position(), endControl->Position()},
                                 resolution);
}

Rect DragBounds::GetBoundingBox(int resolution) const {
    return hub::GetBoundingBox(GetPathPositions(resolution));
}

void DragBounds::UpdateManually(int resolution, bool showBoundingBoxes) {
    // `resolution` segments take one point more.
    _parts.curve.SetPoints(GetPathPositions(std::max(resolution, 1) + 1));
    if (!showBoundingBoxes) {
        _parts.boundingBox.SetPoints({});
        return;
    }
    const Rect box = GetBoundingBox(resolution);
    const Vec2 min = box.Min();
    const Vec2 max = box.Max();
    // The first corner is repeated at the end to close the outline.
    _parts.boundingBox.SetPoints(
        {OnGround(min), OnGround({max.x, min.y}), OnGround(max), OnGround({min.x, max.y}), OnGround(min)});
}

void DragBounds::Hide() {
    _parts.curve.SetPoints({});
    _parts.boundingBox.SetPoints({});
}

std::vector<DragBoundData> DragBoundHolder::SampleBounds() const {
    std::vector<DragBoundData> data;
    for (const DragBounds* bounds : _definition.dragBoundsList) {
        std::vector<Vec3> points = bounds->GetPathPositions(SEGMENT_COUNT);
        const Rect box = hub::GetBoundingBox(points);
        data.emplace_back(box, std::move(points));
    }
    return data;
}

void DragBoundHolder::OnLateUpdate() {
    for (DragBounds* bounds : _definition.dragBoundsList) {
        if (_definition.visualise) {
            bounds->UpdateManually(_definition.editorVisualResolution, _definition.showBounds);
        } else {
            bounds->Hide();
        }
    }
}

} // namespace lumbrook::hub
