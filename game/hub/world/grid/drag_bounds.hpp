#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class LineRenderer;
}

namespace lumbrook::hub {

/// The points of a cubic Bezier curve on the ground: start, start control, end, end control.
using DragBoundCurve = std::array<engine::Vec3, 4>;

/// `resolution` points at even steps of the curve's parameter, at least the two ends.
std::vector<engine::Vec3> GetPathPositions(const DragBoundCurve& curve, int resolution);
/// Over (x, z): x is the smallest x and y the smallest z.
engine::Rect GetBoundingBox(const std::vector<engine::Vec3>& points);

/// A curve from left to right that keeps dragged characters in front of something big, sampled.
class DragBoundData {
public:
    DragBoundData(engine::Rect curveBoundingBox, std::vector<engine::Vec3> curvePoints)
        : _curveBoundingBox(curveBoundingBox), _curvePoints(std::move(curvePoints)) {}
    /// Sampled finely enough for the grid.
    static DragBoundData FromCurve(const DragBoundCurve& curve);

    engine::Rect CurveBoundingBox() const { return _curveBoundingBox; }
    const std::vector<engine::Vec3>& CurvePoints() const { return _curvePoints; }

    /// The curve's z at `x`, if it spans `x` and comes nearer than `maxZ` anywhere.
    std::optional<float> DepthLimitAt(float x, float maxZ) const;

private:
    engine::Rect _curveBoundingBox;
    std::vector<engine::Vec3> _curvePoints;
};

/// The drag bounds of one area, from `balance/hub/drag_bounds/`. The file keeps the curves that the bounds are
/// sampled from, which is what one edits; they are sampled as it is read.
class DragBoundDataHolder {
public:
    explicit DragBoundDataHolder(std::vector<DragBoundCurve> curves);
    /// Read once, and kept as long as the process.
    static const DragBoundDataHolder& Of(HubAreaType area);

    const std::vector<DragBoundData>& BoundData() const { return _boundData; }
    const std::vector<DragBoundCurve>& Curves() const { return _curves; }

private:
    std::vector<DragBoundCurve> _curves;
    std::vector<DragBoundData> _boundData;
};

/// One curve in the scene, through four nodes that can be moved about to try a shape out.
class DragBounds final : public engine::Component {
public:
    struct Definition {
        /// Start, start control, end, end control.
        std::array<engine::Node*, 4> pathPoints;
        engine::LineRenderer& curve;
        engine::LineRenderer& boundingBox;
    };

    explicit DragBounds(const Definition& definition) : _parts(definition) {}

    std::vector<engine::Vec3> GetPathPositions(int resolution) const;
    engine::Rect GetBoundingBox(int resolution) const;
    /// Draws the curve as `resolution` straight segments, and its bounding box if asked to.
    void UpdateManually(int resolution, bool showBoundingBoxes);
    /// Draws nothing.
    void Hide();

private:
    Definition _parts;
};

/// Shows an area's drag bounds over the floor, as an aid to shaping them. The game itself only reads the data.
class DragBoundHolder final : public engine::Component {
public:
    /// How finely the grid's data is sampled.
    static constexpr int SEGMENT_COUNT = 100;

    struct Definition {
        const DragBoundDataHolder& dataHolder;
        std::vector<DragBounds*> dragBoundsList;
        bool visualise = true;
        bool showBounds = true;
        int editorVisualResolution = 15;
    };

    explicit DragBoundHolder(const Definition& definition) : _definition(definition) {}

    const DragBoundDataHolder& DataHolder() const { return _definition.dataHolder; }
    /// The data as the curves in the scene give it now.
    std::vector<DragBoundData> SampleBounds() const;
    void SetVisualise(bool visualise) { _definition.visualise = visualise; }

    void OnLateUpdate() override;

private:
    Definition _definition;
};

} // namespace lumbrook::hub
