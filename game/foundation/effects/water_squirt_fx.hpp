#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/animation/spine_animator_base.hpp"

namespace lumbrook {

/// Idle is a jet 1.5 units high; Diagonal goes up and to the left.
ENGINE_ENUM(WaterSquirtAnimation, Idle, Diagonal, WeakSplash, BasicSplash, StrongSplash);

struct WaterSquirtAnimationData final : SpineAnimationData<WaterSquirtAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct WaterSquirtAnimationsDataHolder final
    : SpineAnimationsDataHolder<WaterSquirtAnimationData, WaterSquirtAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};

/// A squirt of water from its node. Between animations it shows nothing.
class WaterSquirtFX final : public engine::Component {
public:
    engine::TrackEntry PlayAnimation(WaterSquirtAnimation animation, bool loop, int sortingOrder = 1) {
        _skeletonAnimation.SetSortingOrder(sortingOrder);
        return _animationHolder.PlayAnimation(animation, 0, loop);
    }

    void PlayEmptyAnimation(engine::Seconds mixDuration = 0) { _animationHolder.SetEmptyAnimation(0, mixDuration); }

private:
    using Animator =
        SpineSkeletonAnimatorBase<WaterSquirtAnimationsDataHolder, WaterSquirtAnimationData, WaterSquirtAnimation>;

    /// Draws the rig and runs its animations.
    engine::SkeletonRenderer& _skeletonAnimation = GetNode().Add<engine::SkeletonRenderer>("effects/water_squirt");
    /// The rig's animation for each row of the squirt's table.
    Animator& _animationHolder = GetNode().Add<Animator>(_skeletonAnimation);
};

} // namespace lumbrook
