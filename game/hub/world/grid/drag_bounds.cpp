#include "game/hub/world/grid/drag_bounds.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int SEGMENT_COUNT = 100;

} // namespace

std::vector<Vec2> DragBounds::GetPathPositions(int resolution) const {
    const int count = std::max(resolution, 2);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float u = 1 - t;
        points.push_back(u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl +
                         t * t * t * end);
    }
    return points;
}

DragBoundData::DragBoundData(const DragBounds& bounds) : _curvePoints(bounds.GetPathPositions(SEGMENT_COUNT)) {
    Vec2 min = bounds.start;
    Vec2 max = bounds.start;
    for (const Vec2 point : _curvePoints) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    _curveBoundingBox = Rect::FromCorners(min, max);
}

std::optional<float> DragBoundData::DepthLimitAt(float x, float maxZ) const {
    if (x < _curveBoundingBox.x || x > _curveBoundingBox.Max().x || _curveBoundingBox.y >= maxZ) {
        return std::nullopt;
    }
    // Of the two samples around x the one nearer to the middle counts, so the limit errs towards the viewer.
    const auto firstDepth = [](auto from, auto to, auto isPast) {
        const auto found = std::find_if(from, to, isPast);
        return found == to ? 0 : found->y;
    };
    if (x < _curvePoints[_curvePoints.size() / 2].x) {
        return firstDepth(_curvePoints.begin(), _curvePoints.end(), [x](Vec2 point) { return point.x > x; });
    }
    return firstDepth(_curvePoints.rbegin(), _curvePoints.rend(), [x](Vec2 point) { return point.x < x; });
}

} // namespace lumbrook::hub
