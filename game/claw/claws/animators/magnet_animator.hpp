#pragma once

#include "game/claw/claws/animators/keyframe_tweens.hpp"

namespace lumbrook::claw {

ENGINE_ENUM(BlobAnimationTypes, Idle, Jump, InAir);

struct MagnetAnimationData : ClawAnimationDataBase {
    engine::Vec3 magnetFXScale{0, 0, 1};
    BlobAnimationTypes blobAnimation = BlobAnimationTypes::Idle;
    bool loopBlobAnimation = true;

    ENGINE_RECORD(rotation, height, scale, easeType, time, magnetFXScale, blobAnimation, loopBlobAnimation)
};

/// Moves the magnet, its visible field and the blob that rides on it.
class MagnetAnimator final : public ClawAnimatorBase<MagnetAnimationData> {
public:
    MagnetAnimator(ClawAnimatorParts parts, ClawKeyframes<MagnetAnimationData> keyframes,
                   engine::SkeletonRenderer& blob, engine::Node& magnetFX)
        : ClawAnimatorBase(std::move(parts), std::move(keyframes)), _blob(blob), _magnetFX(magnetFX) {}

private:
    static std::string_view AnimationOf(BlobAnimationTypes type) {
        return type == BlobAnimationTypes::InAir ? "InAir01" : engine::NameOf(type);
    }

    engine::Tween PlayTweenSequence(ClawAnimationType, const MagnetAnimationData& keyframe) override {
        return KeyframeTweens(ResetSequence(), keyframe)
            .Turning(Pivot(), keyframe.rotation)
            .Placing(Pivot())
            .With(engine::tween::Scale(_magnetFX, keyframe.magnetFXScale, keyframe.time))
            .Playing(_blob, AnimationOf(keyframe.blobAnimation), keyframe.loopBlobAnimation)
            .Sequence();
    }

    engine::SkeletonRenderer& _blob;
    engine::Node& _magnetFX;
};

} // namespace lumbrook::claw
