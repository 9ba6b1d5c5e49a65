#pragma once

#include "game/claw/claws/animators/claw_spine_animator_base.hpp"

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
    /// Read by no animator.
    bool ignoreHeight = false;

    BigClawsAnimationTypes ClawsAnimation() const { return clawsAnimation; }
    bool IsClawsAnimationLooped() const { return loopClawsAnimations; }
    bool IsHeightOverriden() const { return overrideHeight; }
    bool IsHeightIgnored() const { return ignoreHeight; }

    ENGINE_RECORD(height, easeType, time, clawsAnimation, loopClawsAnimations, overrideHeight, ignoreHeight)
};

/// Raises and lowers the big claws, whose rig does the rest. The rig hangs well above the pivot.
class BigClawsAnimator final : public ClawSpineAnimatorBase<BigClawsAnimationTypes, BigClawsAnimationData> {
public:
    static constexpr float GRAB_ANIM_HEIGHT_OFFSET = -3.5f;
    static constexpr float MIN_CLAW_HEIGHT = -5.7f;

    BigClawsAnimator(ClawAnimatorParts parts, ClawKeyframes<BigClawsAnimationData> keyframes,
                     engine::SkeletonRenderer& rig)
        : ClawSpineAnimatorBase(std::move(parts), std::move(keyframes), rig) {}

    /// After a grab it lets go first.
    void PlayIdleAnimation() override;

private:
    engine::Tween PlayTweenSequence(ClawAnimationType type, const BigClawsAnimationData& keyframe) override;
    std::optional<std::string_view> GetAnimationReferenceAsset(BigClawsAnimationTypes type) const override;

    // The rig's animations, one for each type.
    std::string idleAnimation = "Idle";
    std::string grabAnimation = "Grab";
    std::string releaseAnimation = "Release";
    std::string moveLeftStart = "MoveLeftStart";
    std::string moveLeftLoop = "MoveLeftLoop";
    std::string moveRightStart = "MoveRightStart";
    std::string moveRightLoop = "MoveRightLoop";
};

} // namespace lumbrook::claw
