#pragma once

#include "game/hub/world/objects/touchable_object_base.hpp"

namespace lumbrook::hub {

/// What characters and capsules share: a round collider, and touch notices that come from their owner.
class InteractableCharBase : public TouchableObjectBase {
public:
    explicit InteractableCharBase(engine::SphereCollider& collider, std::vector<engine::Sortable*> renderers = {})
        : TouchableObjectBase(collider, std::move(renderers)), _sphereCollider(collider) {}

    bool CallOnTouchEventsManually() const override { return true; }
    float GetColliderRadius() const override { return _sphereCollider.Radius(); }

    virtual void OnBeachPoolEnter(const engine::Bounds& /*waterBounds*/) {}
    virtual void OnBeachPoolExit() {}

private:
    engine::SphereCollider& _sphereCollider;
};

} // namespace lumbrook::hub
