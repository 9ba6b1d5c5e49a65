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
        _skeleton.SetSortingOrder(sortingOrder);
        return _animator.PlayAnimation(animation, 0, loop);
    }

    void PlayEmptyAnimation(engine::Seconds mixDuration = 0) { _animator.SetEmptyAnimation(0, mixDuration); }

private:
    using Animator =
        SpineSkeletonAnimatorBase<WaterSquirtAnimationsDataHolder, WaterSquirtAnimationData, WaterSquirtAnimation>;

    engine::SkeletonRenderer& _skeleton = GetNode().Add<engine::SkeletonRenderer>("effects/water_squirt");
    Animator& _animator = GetNode().Add<Animator>(_skeleton);
};

} // namespace lumbrook
