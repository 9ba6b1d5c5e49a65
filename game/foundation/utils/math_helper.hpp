#pragma once

#include "engine/core/math.hpp"

/// Small geometry. Angles are degrees; circles and ellipses lie on the ground, measured from +x towards +z.
namespace lumbrook::MathHelper {

inline constexpr float DEFAULT_FLOAT_PRECISION = 0.001f;

bool EqualsFloat(float value, float compare, float precision = DEFAULT_FLOAT_PRECISION);
/// Not clamped.
float Remap(float value, float from1, float to1, float from2, float to2);
/// A jump's arc. Past t = 1 it goes on falling below `end`.
engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
/// Where the ray from `center` towards `towards` leaves a rectangle around `center`.
engine::Vec2 LineIntersectionOnRect(float width, float height, engine::Vec2 center, engine::Vec2 towards);
engine::Vec3 GetPosOnCircle(engine::Vec3 centerPos, float radius, float angle);
engine::Vec3 GetPosOnEllipse(engine::Vec3 centerPos, float radiusX, float radiusY, float angle);
bool IsSameVectorDirection(engine::Vec2 check, engine::Vec2 target, float threshold = 0.7f);
/// A random unit vector between two angles.
engine::Vec2 PointInsideArc(float fromAngle, float toAngle);

} // namespace lumbrook::MathHelper
