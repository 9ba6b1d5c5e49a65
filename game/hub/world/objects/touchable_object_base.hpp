#pragma once

#include "engine/input/collider.hpp"
#include "game/hub/world/objects/rendered_object_base.hpp"

namespace lumbrook::hub {

/// Something that reacts while a finger, or a dragged thing, is on it.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    /// True if its owner calls the two notices, so that the input code must not.
    virtual bool CallOnTouchEventsManually() const = 0;
    virtual void OnTouchStart() = 0;
    virtual void OnTouchEnd() = 0;
};

/// A world object with a collider that touches hit.
class TouchableObjectBase : public RenderedObjectBase, public ITouchable {
public:
    explicit TouchableObjectBase(engine::Collider& touchableCollider, std::vector<engine::Sortable*> renderers = {});

    /// The middle of the collider, in the world.
    engine::Vec3 GetCenterPosition() const;
    bool IsInteractableColliderEnabled() const { return _touchableCollider.IsEnabled(); }
    virtual void ToggleInteractableCollider(bool isEnabled);
    template <class T>
    T* GetColliderOfType() const {
        return dynamic_cast<T*>(&_touchableCollider);
    }

    /// How far around itself it looks for targets while dragged; 0 for what is never dragged.
    virtual float GetColliderRadius() const { return 0; }
    /// The next two need a sphere or a capsule.
    virtual void SetColliderRadius(float radius);
    virtual void SetInitialColliderRadius();
    float InitialColliderRadius() const { return _initialColliderRadius; }
    float& InitialColliderRadius() { return _initialColliderRadius; }

private:
    engine::SphereCollider* RoundCollider() const;

    engine::Collider& _touchableCollider;
    float _initialColliderRadius = 0;
};

} // namespace lumbrook::hub
