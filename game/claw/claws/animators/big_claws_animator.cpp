/*
 * Moves the big claws up and down by tweening the pivot's height, and starts the rig's animation
 * that each keyframe names. Going idle after a grab plays the release first.
 */
#include "game/claw/claws/animators/big_claws_animator.hpp"

#include "game/claw/claws/animators/keyframe_tweens.hpp"

namespace lumbrook::claw {

using namespace engine;

void BigClawsAnimator::PlayIdleAnimation() {
    if (CurrentAnimation() == ClawAnimationType::Grab) {
        // The base method is named outright, as a plain call would come back to this override.
        PlayReleaseAnimation([this] { ClawAnimator::PlayIdleAnimation(); });
    } else {
        ClawAnimator::PlayIdleAnimation();
    }
}

Tween BigClawsAnimator::PlayTweenSequence(ClawAnimationType, const BigClawsAnimationData& keyframe) {
    const float height =
        keyframe.IsHeightOverriden() ? TakeGrabHeight(GRAB_ANIM_HEIGHT_OFFSET, MIN_CLAW_HEIGHT) : keyframe.height;
    // Only the height is tweened. The rig's animation starts at time 0 of the same sequence, so
    // both begin together.
    const KeyframeTweens tweens(ResetSequence(), keyframe);
    tweens.With(tween::MoveY(Pivot(), height, keyframe.time));
    PlayOnStart(tweens, keyframe.ClawsAnimation(), keyframe.IsClawsAnimationLooped());
    return tweens.Sequence();
}

std::optional<std::string_view> BigClawsAnimator::GetAnimationReferenceAsset(BigClawsAnimationTypes type) const {
    switch (type) {
    case BigClawsAnimationTypes::Idle: return idleAnimation;
    case BigClawsAnimationTypes::Grab: return grabAnimation;
    case BigClawsAnimationTypes::Release: return releaseAnimation;
    case BigClawsAnimationTypes::MoveLeftStart: return moveLeftStart;
    case BigClawsAnimationTypes::MoveLeftLoop: return moveLeftLoop;
    case BigClawsAnimationTypes::MoveRightStart: return moveRightStart;
    case BigClawsAnimationTypes::MoveRightLoop: return moveRightLoop;
    }
    // Reached only by a value outside the enumeration; PlayOnStart then leaves the rig as it is.
    return std::nullopt;
}

} // namespace lumbrook::claw
