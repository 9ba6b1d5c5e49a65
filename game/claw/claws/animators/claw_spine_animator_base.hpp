#pragma once

#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/claw/claws/animators/keyframe_tweens.hpp"

#include <optional>

namespace lumbrook::claw {

/// A claw animator whose claw is partly a rig: a keyframe may start one of the rig's animations. The flash and the
/// exhausted colour reach the rig along with the claw's other tinted parts.
template <class TAnimationTypes, class TAnimationData>
class ClawSpineAnimatorBase : public ClawAnimatorBase<TAnimationData> {
protected:
    ClawSpineAnimatorBase(ClawAnimatorParts parts, ClawKeyframes<TAnimationData> keyframes,
                          engine::SkeletonRenderer& skeleton)
        : ClawAnimatorBase<TAnimationData>(std::move(parts), std::move(keyframes)), skeletonAnimation(skeleton) {}

    void OnColorOverlayUpdate(engine::Color color) override {
        ClawAnimatorBase<TAnimationData>::OnColorOverlayUpdate(color);
        skeletonAnimation.SetOverlayColor(color);
    }

    /// The rig's animation of that type, if it has one.
    virtual std::optional<std::string_view> GetAnimationReferenceAsset(TAnimationTypes type) const = 0;

    engine::AnimationState& SkeletonAnimationState() const { return skeletonAnimation.Tracks(); }
    /// On the rig's first track.
    bool IsSkeletonPlayingAnimation(TAnimationTypes type) const {
        const std::optional<std::string_view> animation = GetAnimationReferenceAsset(type);
        return animation && SkeletonAnimationState().IsPlaying(0, *animation);
    }

    /// When the keyframe begins, unless the rig plays that animation already.
    void PlayOnStart(const KeyframeTweens& tweens, TAnimationTypes type, bool isLooped) {
        tweens.Sequence().InsertCallback(0, [this, type, isLooped] {
            const std::optional<std::string_view> animation = GetAnimationReferenceAsset(type);
            if (animation && !IsSkeletonPlayingAnimation(type)) {
                SkeletonAnimationState().Play(0, *animation, isLooped);
            }
        });
    }

    /// The rig; tinted here, not among the claw's other renderers.
    engine::SkeletonRenderer& skeletonAnimation;
};

} // namespace lumbrook::claw
