/*
 * Wraps the collider that touches hit: its centre, its enabled state and, for round shapes, its
 * radius.
 */
#include "game/hub/world/objects/touchable_object_base.hpp"

#include "engine/core/log.hpp"

namespace lumbrook::hub {

using namespace engine;

TouchableObjectBase::TouchableObjectBase(Collider& touchableCollider, std::vector<Sortable*> renderers)
    : RenderedObjectBase(std::move(renderers)), _touchableCollider(touchableCollider) {}

// The centre is stored in the collider node's local space, so the result follows that node as it
// moves, turns or scales.
Vec3 TouchableObjectBase::GetCenterPosition() const {
    return _touchableCollider.GetNode().LocalToWorld(_touchableCollider.Center());
}

void TouchableObjectBase::ToggleInteractableCollider(bool isEnabled) {
    _touchableCollider.SetEnabled(isEnabled);
}

void TouchableObjectBase::SetColliderRadius(float radius) {
    // An unsuitable collider is logged and left as it is.
    if (SphereCollider* collider = RoundCollider()) {
        collider->SetRadius(radius);
    }
}

// Copies the current radius, so call it before anything resizes the collider. With an unsuitable
// collider the stored value is unchanged.
void TouchableObjectBase::SetInitialColliderRadius() {
    if (const SphereCollider* collider = RoundCollider()) {
        _initialColliderRadius = collider->Radius();
    }
}

SphereCollider* TouchableObjectBase::RoundCollider() const {
    auto* collider = GetColliderOfType<SphereCollider>();
    if (!collider) {
        Log::Error("{}: Unsupported collider type for radius scaling, change collider type or override this method",
                   GetNode().Path());
    }
    return collider;
}

} // namespace lumbrook::hub
