#pragma once

#include "game/claw/claws/animators/keyframe_tweens.hpp"

#include <cmath>

namespace lumbrook::claw {

struct ShooterAnimationData : ClawAnimationDataBase {
    float containerHeight = 0;
    /// Aims at the grab target in place of `rotation`.
    bool overrideRotation = false;
    bool ignoreRotation = false;

    float ContainerHeight() const { return containerHeight; }
    bool IsRotationOverriden() const { return overrideRotation; }
    bool IsRotationIgnored() const { return ignoreRotation; }

    ENGINE_RECORD(rotation, height, scale, easeType, time, containerHeight, overrideRotation, ignoreRotation)
};

/// Aims the balloon shooter, and jolts the balloons in its tank.
class ShooterAnimator final : public ClawAnimatorBase<ShooterAnimationData> {
public:
    ShooterAnimator(ClawAnimatorParts parts, ClawKeyframes<ShooterAnimationData> keyframes, engine::Node& container)
        : ClawAnimatorBase(std::move(parts), std::move(keyframes)), container(container) {}

private:
    engine::Tween PlayTweenSequence(ClawAnimationType, const ShooterAnimationData& keyframe) override {
        const KeyframeTweens tweens(ResetSequence(), keyframe);
        const float angle = keyframe.IsRotationOverriden() && _target ? UpdateTargetRotation() : keyframe.rotation;
        if (!keyframe.IsRotationIgnored()) {
            tweens.Turning(Pivot(), angle);
        }
        return tweens.Placing(Pivot())
            .With(engine::tween::LocalMoveY(container, keyframe.ContainerHeight(), keyframe.time))
            .Sequence();
    }

    /// Aims at the target, and lets it go. 0 is straight down.
    float UpdateTargetRotation() {
        const engine::Vec3 back = Pivot().Position() - std::exchange(_target, nullptr)->Position();
        _rotationOverride = engine::Degrees(std::atan2(back.y, back.x)) - 90;
        return _rotationOverride;
    }

    /// The shooter's balloons.
    engine::Node& container;
};

} // namespace lumbrook::claw
