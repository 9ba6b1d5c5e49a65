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
    const float height =
        keyframe.IsHeightOverriden() ? TakeGrabHeight(GRAB_ANIM_HEIGHT_OFFSET, MIN_CLAW_HEIGHT) : keyframe.height;
    const KeyframeTweens tweens(ResetSequence(), keyframe);
    tweens.With(tween::MoveY(Pivot(), height, keyframe.time));
    PlayOnStart(tweens, keyframe.ClawsAnimation(), keyframe.IsClawsAnimationLooped());
    return tweens.Sequence();
}

} // namespace lumbrook::claw
