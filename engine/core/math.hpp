#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// x is right, y is up and z points away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846F;

/// Its number is the index of its coordinate in a vector.
enum class Axis { X, Y, Z };

/// An axis-aligned rectangle; (x, y) is its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    Rect Intersection(const Rect& o) const {
        const Vec2 min = glm::max(Min(), o.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), o.Max())));
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}
/// Unlike std::clamp it is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0F : 1.0F;
}

/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring; `velocity` is its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 Rotated(Vec2 v, float degrees);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

} // namespace engine
