/*
 * Plays one scale animation when a touch starts and another when it ends. The two touch notices
 * only forward to virtual methods, so a derived class can replace either animation without
 * touching the input path.
 */
#pragma once

#include "engine/tween/ease.hpp"
#include "game/hub/world/objects/touchable_object_base.hpp"

namespace lumbrook::hub {

struct WorldObjectDefinition {
    // Kept by reference in the touchable base, so it must outlive the object.
    engine::Collider& collider;
    /// What swells under a finger: usually a child that holds the graphics.
    engine::Node& scalableTransform;
    /// See `RenderedObjectBase`.
    std::vector<engine::Sortable*> renderers{};
};

/// A world object that swells while it is touched.
class InteractableWorldObject : public TouchableObjectBase {
public:
    static constexpr engine::Seconds TOUCH_ANIM_DURATION = 0.25F;
    static constexpr engine::Ease TOUCH_ANIM_START_EASE = engine::Ease::OutBack;
    static constexpr engine::Ease TOUCH_ANIM_END_EASE = engine::Ease::OutSine;

    explicit InteractableWorldObject(const WorldObjectDefinition& definition);

    engine::Node& ScalableTransform() const { return _scalableTransform; }

    // False leaves both notices to the input code; an override that returns true must send them
    // itself.
    bool CallOnTouchEventsManually() const override { return false; }
    void OnTouchStart() override { PlayScaleUpAnimation(); }
    void OnTouchEnd() override { PlayScaleDownAnimation(); }

    // A factor of 1 means no change in size.
    virtual float ScaleOnTouch() const { return 1; }
    virtual void PlayScaleUpAnimation();
    virtual void PlayScaleDownAnimation();

protected:
    virtual void OnScaleUpAnimationComplete() {}
    virtual void OnScaleDownAnimationComplete() {}

private:
    engine::Node& _scalableTransform;
};

} // namespace lumbrook::hub
