/*
 * Declares a one-seat toy with two steps, resting and bouncing, on top of the shared jumping toy.
 * The sequence in the base calls GetStateAction, which picks one of two step methods; both return
 * the seconds to wait before the next step.
 */
#pragma once

#include "game/hub/toys/base/jumping_toy_base.hpp"

namespace lumbrook::hub {

// Sit comes first, so it is the value the state holds until an interaction starts and picks one.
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
    // Blend time into both queued idle loops, the hammock's and the leaves'.
    static constexpr engine::Seconds DELAYED_IDLE_ANIM_MIX = 0.35F;
    static constexpr float ON_TOUCH_ANIM_ALPHA = 0.5F;
    // Time given to moving the character onto the sit target.
    static constexpr engine::Seconds SIT_ANIM_TRANSITION_TIME = 0.35F;
    // Length of the rest step, unless a tap cuts it short.
    static constexpr engine::Seconds SIT_ANIM_LOOP_TIME = 5;

    Hammock(const JumpingToyDefinition& definition, engine::Node& sitTarget,
            const BeachToysSoundsPackData& soundsPack = BeachToysSoundsPackData::Get())
        : JumpingToyBase(definition), sitTarget(sitTarget), soundsPack(&soundsPack),
          waitForSitAnimation(SIT_ANIM_LOOP_TIME) {}

    void OnTouchStart() override;
    void PlayScaleUpAnimation() override;
    void Init(const EnergyAccumulationDataHolder& data) override;

private:
    engine::Seconds GetStateAction(HammockStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    PackSound JumpSound() const override { return FromPack(BeachToySound::HammockJump); }

    engine::Seconds OnSitState();
    // Hides the base method of the same name that takes a track entry, so the definition has to
    // call that one with its class name.
    engine::Seconds OnJumpState();
    void PlayIdleAnimation();
    void PlaySitAnimation(CharControllerBase& character);
    void QueueIdleAnimation();
    PackSound TransitionToSitSound() const { return FromPack(BeachToySound::HammockTransitionToSit); }
    PackSound TransitionToDefaultSound() const { return FromPack(BeachToySound::HammockTransitionToDefault); }
    PackSound FromPack(BeachToySound sound) const;
    bool IsSitPlaying() const;

    // Held by reference, as the sound pack below is by pointer, so both have to outlive the
    // hammock.
    engine::Node& sitTarget;
    const BeachToysSoundsPackData* soundsPack;
    engine::Seconds waitForSitAnimation;
};

} // namespace lumbrook::hub
