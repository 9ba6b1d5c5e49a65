/*
 * Picks one node among the colliders that a screen ray or a world sphere meets, keeping the best
 * candidate in a single pass. The caller's filter decides what counts, and a collider it refuses
 * does not block those behind it.
 */
#include "game/hub/world/input/touchable_detector.hpp"

#include "engine/input/picking.hpp"
#include "game/hub/world/stage/world_fade.hpp"
namespace lumbrook::hub {

using namespace engine;

Node* TouchableDetector::FindUnder(Vec2 screenPosition, int layer, const ColliderFilter& accepts) const {
    const Ray ray = _camera.ScreenPointToRay(screenPosition);
    // Points into `_hits`, which each ray query reuses, so a filter must not start another one on
    // this detector.
    const RayHit* best = nullptr;
    for (const RayHit& hit : Picking::RaycastAll(ray, _hits, MAX_RAYCAST_DISTANCE, MaskOf(layer))) {
        // Of two at the same distance, the one reported first stays.
        if (!accepts(*hit.collider) || (best && hit.distance >= best->distance)) {
            continue;
        }
        if (!_fade.IsActiveAndEnabled() || _fade.CanHit(hit.collider->GetNode())) {
            best = &hit;
        }
    }
    return best ? &best->collider->GetNode() : nullptr;
}

Node* TouchableDetector::FindAround(Vec3 worldPosition, float radius, int layer, const ColliderFilter& accepts) const {
    const auto distanceOf = [this](const Node& node) {
        return glm::distance(node.Position(), _camera.GetNode().Position());
    };
    Node* nearest = nullptr;
    for (const Collider* collider : Picking::OverlapSphere(worldPosition, radius, _overlaps, MaskOf(layer))) {
        Node& node = collider->GetNode();
        // Compares the nodes' own positions, not the colliders' surfaces.
        if (accepts(*collider) && (!nearest || distanceOf(node) < distanceOf(*nearest))) {
            nearest = &node;
        }
    }
    return nearest;
}

} // namespace lumbrook::hub
