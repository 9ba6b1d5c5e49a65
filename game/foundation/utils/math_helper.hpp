#pragma once

#include "engine/core/math.hpp"

namespace lumbrook {

/// Small geometry. Angles are degrees; circles and ellipses lie on the ground, measured from +x towards +z.
class MathHelper {
public:
    MathHelper() = delete;

    static constexpr float DEFAULT_FLOAT_PRECISION = 0.001f;

    static bool EqualsFloat(float value, float compare, float precision = DEFAULT_FLOAT_PRECISION);
    /// Not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    /// A jump's arc. Past t = 1 it goes on falling below `end`.
    static engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    /// Where the ray from `center` towards `towards` leaves a rectangle around `center`.
    static engine::Vec2 LineIntersectionOnRect(float width, float height, engine::Vec2 center, engine::Vec2 towards);
    static engine::Vec3 GetPosOnCircle(engine::Vec3 centerPos, float radius, float angle);
    static engine::Vec3 GetPosOnEllipse(engine::Vec3 centerPos, float radiusX, float radiusY, float angle);
    static bool IsSameVectorDirection(engine::Vec2 check, engine::Vec2 target, float threshold = 0.7f);
    /// A random unit vector between two angles.
    static engine::Vec2 PointInsideArc(float fromAngle, float toAngle);
};

} // namespace lumbrook
