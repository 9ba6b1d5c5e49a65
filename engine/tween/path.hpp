#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// Straight between the points, a smooth curve through them, or curves shaped by control points.
enum class PathType { Linear, CatmullRom, CubicBezier };

struct PathDef {
    /// The points after the start. A Bezier path lists each waypoint followed by the two control points of the stretch
    /// that leads to it.
    std::vector<Vec3> points;
    PathType type = PathType::Linear;
    /// Straight pieces per curved stretch.
    int resolution = 10;
};

/// A line through space that is walked at constant speed.
class Path {
public:
    Path(Vec3 start, const PathDef& def);

    /// The point at a share of the whole length, from 0 to 1.
    Vec3 At(float share) const;
    float Length() const { return _distances.back(); }

private:
    void LineTo(Vec3 point);
    void CurveTo(Vec3 control1, Vec3 control2, Vec3 end, int pieces);
    /// Through the points in order, each stretch bent by the points before and after it.
    void SplineThrough(const std::vector<Vec3>& points, int pieces);

    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

} // namespace engine
