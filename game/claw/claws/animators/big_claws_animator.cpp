#include "game/claw/claws/animators/big_claws_animator.hpp"

#include "game/claw/claws/animators/keyframe_tweens.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float GRAB_ANIM_HEIGHT_OFFSET = -3.5f;
constexpr float MIN_CLAW_HEIGHT = -5.7f;

} // namespace

void BigClawsAnimator::PlayIdleAnimation() {
    if (CurrentAnimation() == ClawAnimationType::Grab) {
        PlayReleaseAnimation([this] { ClawAnimator::PlayIdleAnimation(); });
    } else {
        ClawAnimator::PlayIdleAnimation();
    }
}

Tween BigClawsAnimator::PlayTweenSequence(ClawAnimationType, const BigClawsAnimationData& keyframe) {
    return KeyframeTweens(ResetSequence(), keyframe)
        .With(tween::MoveY(Pivot(), keyframe.overrideHeight ? TakeTargetHeight() : keyframe.height, keyframe.time))
        .Playing(_rig, NameOf(keyframe.clawsAnimation), keyframe.loopClawsAnimations)
        .Sequence();
}

float BigClawsAnimator::TakeTargetHeight() {
    const float wanted = _target ? _target->Position().y + GRAB_ANIM_HEIGHT_OFFSET : _heightOverride;
    const float height = std::max(wanted, MIN_CLAW_HEIGHT);
    _heightOverride = height - GRAB_ANIMATION_DEPTH;
    _target = nullptr;
    return height;
}

} // namespace lumbrook::claw
