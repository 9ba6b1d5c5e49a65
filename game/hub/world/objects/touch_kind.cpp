/*
 * Adds sphere, capsule and box colliders to a node from flat measurements, taking the layer and
 * tag from the touch kind.
 */
#include "game/hub/world/objects/touch_kind.hpp"

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Gives the box its z size, since callers pass only a width and a height.
constexpr float BOX_DEPTH = 0.4F;

// The centre's z is 0, which keeps the collider in the node's plane.
ColliderDefinition DefinitionOf(TouchKind kind, Vec2 center) {
    return {.center = Vec3(center, 0), .layer = kind.layer, .tag = std::string(kind.tag)};
}

} // namespace

SphereCollider& AddTouchSphere(Node& node, TouchKind kind, Vec2 center, float radius) {
    return node.Add<SphereCollider>(radius, DefinitionOf(kind, center));
}

CapsuleCollider& AddTouchCapsule(Node& node, TouchKind kind, Vec2 center, float radius, float length, Axis axis) {
    return node.Add<CapsuleCollider>(radius, length, DefinitionOf(kind, center), axis);
}

BoxCollider& AddTouchBox(Node& node, TouchKind kind, Vec2 center, Vec2 size) {
    return node.Add<BoxCollider>(Vec3(size, BOX_DEPTH), DefinitionOf(kind, center));
}

} // namespace lumbrook::hub
