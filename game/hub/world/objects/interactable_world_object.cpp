/*
 * Plays the touch animation of a world object: up to its touch scale, then back to 1. Each
 * direction first kills the tween that runs on the transform, so that two never pull at one scale.
 */
#include "game/hub/world/objects/interactable_world_object.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

InteractableWorldObject::InteractableWorldObject(const WorldObjectDefinition& definition)
    : TouchableObjectBase(definition.collider, definition.renderers), _scalableTransform(definition.scalableTransform) {
}

void InteractableWorldObject::PlayScaleUpAnimation() {
    tween::Kill(_scalableTransform);
    // Quick repeated touches thus start from the same size; scaling down instead starts from
    // wherever the scale is.
    _scalableTransform.SetLocalScale(1);
    tween::Scale(_scalableTransform, ScaleOnTouch(), TOUCH_ANIM_DURATION)
        .SetEase(TOUCH_ANIM_START_EASE)
        .OnComplete([this] { OnScaleUpAnimationComplete(); });
}

void InteractableWorldObject::PlayScaleDownAnimation() {
    tween::Kill(_scalableTransform);
    tween::Scale(_scalableTransform, 1.0F, TOUCH_ANIM_DURATION).SetEase(TOUCH_ANIM_END_EASE).OnComplete([this] {
        OnScaleDownAnimationComplete();
    });
}

} // namespace lumbrook::hub
