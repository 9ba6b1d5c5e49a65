#pragma once

#include "game/hub/toys/base/jumping_toy_base.hpp"

namespace lumbrook::hub {

enum class HammockStates { Sit, Jump };
ENGINE_ENUM(HammockAnimations, HammockIdle, LeafIdle, Jump, Sit, TransitionToIdle, TransitionToSit);
/// Its animation table is the one of its rig file.
struct HammockAnimationData final : SpineAnimationData<HammockAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct HammockAnimationsDataHolder final : SpineAnimationsDataHolder<HammockAnimationData, HammockAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class HammockSpineAnimator final
    : public SpineSkeletonAnimatorBase<HammockAnimationsDataHolder, HammockAnimationData, HammockAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Its character may rest in it for a while, or until it is tapped, and then bounces without end.
class Hammock final : public JumpingToyBase<HammockSpineAnimator, HammockAnimationsDataHolder, HammockAnimationData,
                                            HammockAnimations, HammockStates> {
public:
    Hammock(const JumpingToyDefinition& definition, engine::Vec3 sitTarget)
        : JumpingToyBase(definition), _sitTarget(sitTarget) {}

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnTouchStart() override;
    void PlayScaleUpAnimation() override;

private:
    PackSound JumpSound() const override { return BeachToySound::HammockJump; }
    static PackSound TransitionToSitSound() { return BeachToySound::HammockTransitionToSit; }
    static PackSound TransitionToDefaultSound() { return BeachToySound::HammockTransitionToDefault; }
    engine::Seconds GetStateAction(HammockStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;

    engine::Seconds OnSitState();
    engine::Seconds Bounce();
    void PlaySitAnimation(CharControllerBase& character);
    void QueueIdleAnimation();
    bool IsSagging() const;

    engine::Vec3 _sitTarget;
};

} // namespace lumbrook::hub
