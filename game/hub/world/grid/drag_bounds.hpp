#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <vector>

namespace lumbrook::hub {

/// A cubic Bezier curve on the ground, from left to right, that keeps dragged characters in front of something big.
/// Its points are (x, z).
struct DragBounds {
    engine::Vec2 start;
    engine::Vec2 startControl;
    engine::Vec2 end;
    engine::Vec2 endControl;

    /// At least the two ends.
    std::vector<engine::Vec2> GetPathPositions(int resolution) const;
};

/// Such a curve, sampled.
class DragBoundData {
public:
    explicit DragBoundData(const DragBounds& bounds);

    /// The curve's z at `x`, if it spans `x` and comes nearer than `maxZ` anywhere.
    std::optional<float> DepthLimitAt(float x, float maxZ) const;

private:
    std::vector<engine::Vec2> _curvePoints;
    engine::Rect _curveBoundingBox;
};

} // namespace lumbrook::hub
