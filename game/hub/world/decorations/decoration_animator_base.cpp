/*
 * Grows a decoration's node from nothing to full size, then hands over to the subclass's idle
 * animation.
 */
#include "game/hub/world/decorations/decoration_animator_base.hpp"

#include "game/hub/world/decorations/decoration.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

void DecorationAnimatorBase::PlayAppearAnimation() {
    // A replay must not compete with a scale tween still running on this node.
    tween::Kill(_animatableTransform);
    _animatableTransform.SetLocalScale(0);
    tween::Scale(_animatableTransform, 1.0F, Decoration::APPEAR_ANIMATION_TIME)
        .SetEase(Ease::OutBack)
        .OnComplete([this] { PlayIdleAnimation(); });
}

} // namespace lumbrook::hub
