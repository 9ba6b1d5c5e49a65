/*
 * Tests placed shapes against each other and against rays, treating each as a core box with a
 * round skin. `Touches` compares the gap between two cores with the sum of their skins.
 * `Intersect` moves the ray into the volume's own space, where the box is aligned to the axes, and
 * picks the box or the capsule formula by whether there is a skin.
 */
#include "engine/input/volume.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Infinity lets a miss pass through `std::min` and lose to any real hit.
constexpr float MISS = std::numeric_limits<float>::infinity();
constexpr float TOUCH_TOLERANCE = 0.0001f;
constexpr int MAX_APPROACH_STEPS = 64;

/// The point of the volume's box, without the skin, that is nearest to `point`.
Vec3 NearestInCore(const Volume& volume, Vec3 point) {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
    return volume.center + volume.rotation * glm::clamp(local, -volume.halfSize, volume.halfSize);
}

// The shapes below are centred on the origin, and the rays start outside them.

float EnterBox(const Ray& ray, Vec3 halfSize) {
    // The ray is inside the box while it is between both planes of all three axes. From x -3 in
    // direction 1 with half size 1, middle is 3 and reach 1, so that axis allows 2 to 4. Starting
    // at 0 makes a box behind the ray a miss, since its exit is negative.
    float entry = 0;
    float exit = MISS;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] != 0) {
            const float middle = -ray.origin[axis] / ray.direction[axis];
            const float reach = halfSize[axis] / std::abs(ray.direction[axis]);
            entry = std::max(entry, middle - reach);
            exit = std::min(exit, middle + reach);
        } else if (std::abs(ray.origin[axis]) > halfSize[axis]) {
            return MISS;
        }
    }
    return entry <= exit ? entry : MISS;
}

/// `direction` may have any length.
float EnterBall(Vec3 origin, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    // `a` is 0 when `EnterCapsule` flattens a ray that runs along the axis; dividing by it would
    // give no usable distance.
    if (a == 0 || discriminant < 0) {
        return MISS;
    }
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? distance : MISS;
}

/// `end` is the centre of one cap.
float EnterCapsule(const Ray& ray, Vec3 end, float radius) {
    const float caps = std::min(EnterBall(ray.origin - end, ray.direction, radius),
                                EnterBall(ray.origin + end, ray.direction, radius));
    // A sphere has no core line, and normalizing a zero vector would yield NaN.
    if (end == Vec3(0)) {
        return caps;
    }
    const Vec3 axis = glm::normalize(end);
    const auto across = [&](Vec3 vector) { return vector - axis * glm::dot(vector, axis); };
    // Without its part along the axis, the endless cylinder becomes a ball test. The direction is
    // not normalized again, so the result is still a distance along the original ray.
    const float side = EnterBall(across(ray.origin), across(ray.direction), radius);
    const bool isBetweenCaps = side != MISS && std::abs(glm::dot(ray.PointAt(side), axis)) <= glm::length(end);
    return isBetweenCaps ? side : caps;
}

} // namespace

Bounds Volume::GetBounds() const {
    // The skin is added after turning, once for each side: a sphere of radius 0.5 gets a size of
    // 1.
    return Bounds::Around(center, Bounds{-halfSize, halfSize}.Transformed(glm::mat4_cast(rotation)).Size() + 2 * skin);
}

bool Volume::Touches(const Volume& other) const {
    if (!GetBounds().Intersects(other.GetBounds())) {
        return false;
    }
    // Stepping to and fro between two convex shapes closes in on their nearest points; for a sphere one step does.
    Vec3 theirs = other.center;
    for (int step = 0; step < MAX_APPROACH_STEPS; ++step) {
        const Vec3 ours = NearestInCore(*this, theirs);
        const Vec3 previous = std::exchange(theirs, NearestInCore(other, ours));
        if (glm::distance(ours, theirs) <= skin + other.skin + TOUCH_TOLERANCE) {
            return true;
        }
        // Once a point repeats, further steps would repeat too, so the gap is final.
        if (theirs == previous) {
            break;
        }
    }
    return false;
}

std::optional<float> Volume::Intersect(const Ray& ray) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    // Within the skin's reach of the core means the ray starts inside. The entry formulas below
    // rely on this having been ruled out.
    if (glm::distance(local.origin, glm::clamp(local.origin, -halfSize, halfSize)) <= skin) {
        return std::nullopt;
    }
    const float distance = skin > 0 ? EnterCapsule(local, halfSize, skin) : EnterBox(local, halfSize);
    return distance == MISS ? std::nullopt : std::optional(distance);
}

} // namespace engine
