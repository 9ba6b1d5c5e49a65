#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::hub {

ENGINE_ENUM(CapsuleAnimations, Idle01, Idle02, Click01, Click02, Click03, Open, OpenFadeFast);

struct CapsuleAnimationData final : SpineAnimationData<CapsuleAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct CapsuleAnimationsDataHolder final : SpineAnimationsDataHolder<CapsuleAnimationData, CapsuleAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};

/// Plays a capsule's animations. The claw's reward boxes use it too, for the capsules that they show.
class CapsuleSpineAnimator final
    : public SpineSkeletonAnimatorBase<CapsuleAnimationsDataHolder, CapsuleAnimationData, CapsuleAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;

    /// In water the capsule's foot is hidden below the surface, which stands where it stands now.
    void SetInWater(bool isInWater);
    bool IsInWater() const { return _isInWater; }

    /// The rig may be drawn on after this animator has gone.
    void OnDestroy() override { SetInWater(false); }

private:
    bool _isInWater = false;
};

} // namespace lumbrook::hub
