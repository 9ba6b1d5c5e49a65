#include "game/foundation/utils/math_helper.hpp"

#include "engine/core/random.hpp"

#include <cmath>

namespace lumbrook {
namespace {

using namespace engine;

Vec2 Direction(float angle) {
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

} // namespace

bool MathHelper::EqualsFloat(float value, float compare, float precision) {
    return std::abs(value - compare) < precision;
}

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

Vec3 MathHelper::Parabola(Vec3 start, Vec3 end, float height, float t) {
    return Lerp(start, end, t) + Vec3(0, 4 * height * t * (1 - t), 0);
}

Vec2 MathHelper::LineIntersectionOnRect(float width, float height, Vec2 center, Vec2 towards) {
    const Vec2 ray = towards - center;
    if (ray == Vec2(0)) {
        return center;
    }
    const bool leavesUpOrDown = ray.x == 0 || std::abs(ray.y) * width > std::abs(ray.x) * height;
    return center + ray * (leavesUpOrDown ? height / 2 / std::abs(ray.y) : width / 2 / std::abs(ray.x));
}

Vec3 MathHelper::GetPosOnCircle(Vec3 centerPos, float radius, float angle) {
    const Vec2 offset = Direction(angle) * radius;
    return centerPos + Vec3(offset.x, 0, offset.y);
}

// The point lies at its angle all the way round. Taking the sign of x from whether the angle itself, unreduced, lies
// between -90° and 90° would put an angle such as 300° on the opposite side of the ellipse, onto the point of 120°, so
// that two spots laid out round a party could fall on one place.
Vec3 MathHelper::GetPosOnEllipse(Vec3 centerPos, float radiusX, float radiusY, float angle) {
    const Vec2 direction = Direction(angle);
    const float divisor = std::hypot(radiusY * direction.x, radiusX * direction.y);
    return GetPosOnCircle(centerPos, divisor > 0 ? radiusX * radiusY / divisor : 0, angle);
}

bool MathHelper::IsSameVectorDirection(Vec2 check, Vec2 target, float threshold) {
    return glm::dot(Normalized(check), Normalized(target)) > threshold;
}

Vec2 MathHelper::PointInsideArc(float fromAngle, float toAngle) {
    return Direction(Random::Range(fromAngle, toAngle));
}

} // namespace lumbrook
