#pragma once

#include "engine/input/collider.hpp"

#include <limits>
#include <span>

namespace engine {

struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{0};
};

/// Queries on the 3D colliders, as they stand at the moment of the call. A ray does not hit a collider that it
/// starts in.
class Picking {
public:
    static constexpr float ANY_DISTANCE = std::numeric_limits<float>::infinity();

    /// The nearest hit.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = ANY_DISTANCE,
                                         LayerMask layers = ALL_LAYERS);
    /// Fills `buffer` with the nearest hits, nearest first, and returns the part that was filled.
    static std::span<RayHit> RaycastAll(const Ray& ray, std::span<RayHit> buffer, float maxDistance = ANY_DISTANCE,
                                        LayerMask layers = ALL_LAYERS);
    /// Fills `buffer` with colliders that touch the ball, and returns the part that was filled.
    static std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                              LayerMask layers = ALL_LAYERS);
    /// Raises the triggers' events. Once a frame.
    static void UpdateTriggers();
};

} // namespace engine
