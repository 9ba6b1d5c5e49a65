#include "game/hub/world/input/touchable_detector.hpp"

#include "engine/input/picking.hpp"
#include "game/hub/world/stage/world_fade.hpp"
#include <array>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr std::size_t MAX_HIT_COUNT = 20;
constexpr float MAX_RAYCAST_DISTANCE = 30;

} // namespace

Node* TouchableDetector::FindUnder(Vec2 screenPosition, TouchKind kind, const NodeFilter& accepts) const {
    std::array<RayHit, MAX_HIT_COUNT> buffer;
    const Ray ray = _camera.ScreenPointToRay(screenPosition);
    for (const RayHit& hit : Picking::RaycastAll(ray, buffer, MAX_RAYCAST_DISTANCE, MaskOf(kind.layer))) {
        Node& node = hit.collider->GetNode();
        if (hit.collider->Tag() == kind.tag && accepts(node) && _fade.CanHit(node)) {
            return &node;
        }
    }
    return nullptr;
}

Node* TouchableDetector::FindAround(Vec3 worldPosition, float radius, TouchKind kind, const NodeFilter& accepts) const {
    const auto distanceOf = [this](const Node& node) {
        return glm::distance(node.Position(), _camera.GetNode().Position());
    };
    std::array<Collider*, MAX_HIT_COUNT> buffer{};
    Node* nearest = nullptr;
    for (const Collider* collider : Picking::OverlapSphere(worldPosition, radius, buffer, MaskOf(kind.layer))) {
        Node& node = collider->GetNode();
        if (collider->Tag() == kind.tag && accepts(node) && (!nearest || distanceOf(node) < distanceOf(*nearest))) {
            nearest = &node;
        }
    }
    return nearest;
}

} // namespace lumbrook::hub
