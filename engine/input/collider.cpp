/*
 * Keeps a registry of living colliders, builds their shapes in world space and works out which
 * colliders a trigger has gained or lost. Shapes are made anew from the node at each call, so a
 * moved or rescaled node needs no notice. `UpdateContacts` scans the registry, stores the result
 * in `_contacts` and compares it with the previous list to raise the events.
 */
#include "engine/input/collider.hpp"

#include "engine/input/volume.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<Collider*>& Registry() {
    // Never freed: components may be destroyed after this file's statics at exit.
    static auto* registry = new std::vector<Collider*>;
    return *registry;
}

Vec3 ScaleOf(const Collider& collider) {
    const Mat4 transform = collider.GetNode().WorldMatrix();
    // Column lengths are never negative, so a node mirrored with scale -2 still gives 2.
    return {glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])};
}

Volume Placed(const Collider& collider, Vec3 halfSize, float skin) {
    const Node& node = collider.GetNode();
    return {Vec3(node.WorldMatrix() * Vec4(collider.Center(), 1)), node.Rotation(), halfSize, skin};
}

std::vector<Ref<Collider>> CollidersTouching(const Collider& trigger) {
    std::vector<Ref<Collider>> touching;
    // A trigger that is switched off touches nothing, so its next update raises TriggerExited for
    // what it still held.
    if (!trigger.IsActiveAndEnabled()) {
        return touching;
    }
    const Volume volume = trigger.WorldVolume();
    for (Collider* other : Registry()) {
        if (&other->GetNode() != &trigger.GetNode() && other->IsActiveAndEnabled() &&
            volume.Touches(other->WorldVolume())) {
            touching.emplace_back(other);
        }
    }
    return touching;
}

void RaiseForMissing(Event<Collider&>& event, const std::vector<Ref<Collider>>& from,
                     const std::vector<Ref<Collider>>& in) {
    for (const Ref<Collider>& collider : from) {
        if (collider && std::ranges::find(in, collider.Get(), &Ref<Collider>::Get) == in.end()) {
            event.Raise(*collider);
        }
    }
}

} // namespace

Collider::Collider(ColliderDefinition definition) : _definition(std::move(definition)) {
    Registry().push_back(this);
}

Collider::~Collider() {
    std::erase(Registry(), this);
}

const std::vector<Collider*>& Collider::All() {
    return Registry();
}

Bounds Collider::WorldBounds() const {
    return WorldVolume().GetBounds();
}

void Collider::UpdateContacts() {
    // `_contacts` holds the new list before any listener runs, and exits are raised ahead of
    // entries.
    const std::vector<Ref<Collider>> before = std::exchange(_contacts, CollidersTouching(*this));
    RaiseForMissing(TriggerExited, before, _contacts);
    RaiseForMissing(TriggerEntered, _contacts, before);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = ScaleOf(*this);
    return Placed(*this, Vec3(0), _radius * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = ScaleOf(*this);
    const int axis = static_cast<int>(_axis);
    // For axis 1 the remainders pick 2 and 0, the two axes across the capsule.
    const float radius = Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 halfSize(0);
    // Half of the core line, without the caps: height 2, radius 0.5 and scale 1 give 0.5. A height
    // below the diameter gives 0, which leaves a ball.
    halfSize[axis] = std::max(_height * scale[axis] / 2 - radius, 0.0f);
    return Placed(*this, halfSize, radius);
}

Volume BoxCollider::WorldVolume() const {
    return Placed(*this, glm::abs(_size) * ScaleOf(*this) / 2.0f, 0);
}

} // namespace engine
