/*
 * Animates the magnet claw from keyframes. Each keyframe becomes one sequence in which the pivot
 * turns, moves and scales while the field scales on its own, and the blob's skeletal animation
 * starts at its beginning. The blob's types are mapped to the rig's animation names, which the
 * base class uses to start one or to see that it is already playing.
 */
#pragma once

#include "game/claw/claws/animators/claw_spine_animator_base.hpp"

namespace lumbrook::claw {

ENGINE_ENUM(BlobAnimationTypes, Idle, Jump, InAir);

struct MagnetAnimationData : ClawAnimationDataBase {
    // No width or height, so the field stays hidden unless a keyframe gives it a size.
    engine::Vec3 magnetFXScale{0, 0, 1};
    BlobAnimationTypes blobAnimation = BlobAnimationTypes::Idle;
    bool loopBlobAnimation = true;

    engine::Vec3 MagnetFXScale() const { return magnetFXScale; }
    BlobAnimationTypes BlobAnimation() const { return blobAnimation; }
    bool IsBlobAnimationLooped() const { return loopBlobAnimation; }

    ENGINE_RECORD(rotation, height, scale, easeType, time, magnetFXScale, blobAnimation, loopBlobAnimation)
};

/// Moves the magnet, its visible field and the blob that rides on it.
class MagnetAnimator final : public ClawSpineAnimatorBase<BlobAnimationTypes, MagnetAnimationData> {
public:
    MagnetAnimator(ClawAnimatorParts parts, ClawKeyframes<MagnetAnimationData> keyframes,
                   engine::SkeletonRenderer& blob, engine::Node& magnetFX)
        : ClawSpineAnimatorBase(std::move(parts), std::move(keyframes), blob), magnetFX(magnetFX) {}

private:
    std::optional<std::string_view> GetAnimationReferenceAsset(BlobAnimationTypes type) const override {
        switch (type) {
        case BlobAnimationTypes::Idle: return idleBlobAnimation;
        case BlobAnimationTypes::Jump: return jumpBlobAnimation;
        case BlobAnimationTypes::InAir: return inAirBlobAnimation;
        }
        return std::nullopt;
    }

    engine::Tween PlayTweenSequence(ClawAnimationType, const MagnetAnimationData& keyframe) override {
        const KeyframeTweens tweens(ResetSequence(), keyframe);
        tweens.Turning(Pivot(), keyframe.rotation)
            .Placing(Pivot())
            .With(engine::tween::Scale(magnetFX, keyframe.MagnetFXScale(), keyframe.time));
        // A keyframe with the animation that the blob already plays leaves it running, so that a
        // loop does not start over with each keyframe.
        PlayOnStart(tweens, keyframe.BlobAnimation(), keyframe.IsBlobAnimationLooped());
        return tweens.Sequence();
    }

    std::string idleBlobAnimation = "Idle";
    std::string jumpBlobAnimation = "Jump";
    std::string inAirBlobAnimation = "InAir01";
    /// The visible field.
    engine::Node& magnetFX;
};

} // namespace lumbrook::claw
