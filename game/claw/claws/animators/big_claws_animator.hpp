#pragma once

#include "game/foundation/animation/claw/claw_animator_base.hpp"

namespace engine {
class SkeletonRenderer;
}

namespace lumbrook::claw {

ENGINE_ENUM(BigClawsAnimationTypes, Idle, Grab, Release, MoveLeftStart, MoveLeftLoop, MoveRightStart, MoveRightLoop);

struct BigClawsAnimationData : ClawAnimationDataBase {
    BigClawsAnimationTypes clawsAnimation = BigClawsAnimationTypes::Idle;
    bool loopClawsAnimations = false;
    /// Goes to the grab target in place of `height`, and each time a little deeper.
    bool overrideHeight = false;

    ENGINE_RECORD(height, easeType, time, clawsAnimation, loopClawsAnimations, overrideHeight)
};

/// Raises and lowers the big claws, whose rig does the rest. The rig hangs well above the pivot.
class BigClawsAnimator final : public ClawAnimatorBase<BigClawsAnimationData> {
public:
    BigClawsAnimator(ClawAnimatorParts parts, ClawKeyframes<BigClawsAnimationData> keyframes,
                     engine::SkeletonRenderer& rig)
        : ClawAnimatorBase(std::move(parts), std::move(keyframes)), _rig(rig) {}

    /// After a grab it lets go first.
    void PlayIdleAnimation() override;

private:
    engine::Tween PlayTweenSequence(ClawAnimationType type, const BigClawsAnimationData& keyframe) override;

    engine::SkeletonRenderer& _rig;
};

} // namespace lumbrook::claw
