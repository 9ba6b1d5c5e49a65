/*
 * Ties the hand's animation names to the shared Spine classes; the types add no behaviour, only
 * inherited constructors.
 */
#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"

namespace lumbrook {

ENGINE_ENUM(HintAnimations, Brush, Idle, Mash, Swipe, Tap);

/// The pointing hand, whose origin is its fingertip.
inline constexpr const char* HINT_RIG = "cast/hand";

struct HintSpineAnimationData final : SpineAnimationData<HintAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct HintSpineAnimationDataHolder final : SpineAnimationsDataHolder<HintSpineAnimationData, HintAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
// The holder, data and enum arguments have to agree, so that PlayAnimation is called with
// HintAnimations values.
class HintSpineAnimator final
    : public SpineSkeletonAnimatorBase<HintSpineAnimationDataHolder, HintSpineAnimationData, HintAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

} // namespace lumbrook
