/*
 * Scalar, vector and rotation helpers that settle edge cases: conversions to int saturate, very
 * short vectors normalise to zero, and a period of zero or less repeats to 0. They keep no state
 * of their own; SmoothDamp stores its velocity in the caller's variable.
 */
#include "engine/core/math.hpp"

#include <limits>

namespace engine {
namespace {

constexpr float SHORTEST_VECTOR = 1e-5F;

int Saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined; here NaN gives 0 and 3e9 gives
    // 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > SHORTEST_VECTOR ? v / length : Vector(0);
}

} // namespace

int RoundToInt(double value) {
    return Saturated(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturated(std::floor(value));
}

int CeilToInt(double value) {
    return Saturated(std::ceil(value));
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives upwards: -30 with length 360 gives 330. The clamp absorbs
    // rounding errors, so the result can equal length.
    return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0F, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when maxStep is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps omega finite for a smooth time of zero.
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = from - to;
    // Must be computed before velocity is overwritten, as the new position needs the old velocity.
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Quat FromEuler(Vec3 degrees) {
    const Quat roll = glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) {
        return roll;
    }
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Columns come first in glm, so this is the y of the turned z axis, which is -sin(pitch).
    // Rounding could push it past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0F, 1.0F);
    const float pitch = Degrees(std::asin(sinPitch));
    // Near 90 degrees of pitch, yaw and roll turn about the same axis, so yaw takes the whole turn
    // and roll is 0.
    if (std::abs(sinPitch) > 0.99999F) {
        return {pitch, Degrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {pitch, Degrees(std::atan2(m[2][0], m[2][2])), Degrees(std::atan2(m[0][1], m[1][1]))};
}

} // namespace engine
