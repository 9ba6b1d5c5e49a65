/*
 * Declares the trampoline toy, its two states and its animator on top of JumpingToyBase, which
 * calls back through the private overrides. Stand and Bounce each carry out one state and return
 * the time it lasts. The last bounce picked is remembered, because a tap replays it or times the
 * return to idle by it.
 */
#pragma once

#include "game/hub/toys/base/jumping_toy_base.hpp"

namespace lumbrook::hub {

// Sit is the state in which the character stands on the bed; its animation is TrampolineStand.
enum class TrampolineToyStates { Sit, Jump };
ENGINE_ENUM(TrampolineAnimations, Idle, TrampolineJump01, TrampolineJump02, TrampolineJump03, Light01, Light02, Light03,
            TrampolineStand);
/// Its animation table is the one of its rig file.
struct TrampolineAnimationData final : SpineAnimationData<TrampolineAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct TrampolineAnimationsDataHolder final : SpineAnimationsDataHolder<TrampolineAnimationData, TrampolineAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class TrampolineSpineAnimator final
    : public SpineSkeletonAnimatorBase<TrampolineAnimationsDataHolder, TrampolineAnimationData, TrampolineAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Its character stands for a while, or until it is tapped, and then bounces without end.
class Trampoline final : public JumpingToyBase<TrampolineSpineAnimator, TrampolineAnimationsDataHolder,
                                               TrampolineAnimationData, TrampolineAnimations, TrampolineToyStates> {
public:
    static constexpr engine::Seconds DELAYED_IDLE_ANIM_MIX = 0.35F;
    // A tap while no one stands mixes in the last bounce at a tenth of its full weight.
    static constexpr float ON_TOUCH_ANIM_ALPHA = 0.1F;
    static constexpr engine::Seconds SIT_ANIM_TRANSITION_TIME = 0.35F;
    static constexpr engine::Seconds SIT_ANIM_LOOP_TIME = 5;
    // Goes with JumpSound. Bounce also plays the same sound itself, at 0.15.
    static constexpr float JUMP_SOUND_VOLUME = 0.65F;

    Trampoline(const JumpingToyDefinition& definition, engine::Vec3 sitTarget)
        : JumpingToyBase(definition), _sitTarget(sitTarget) {}

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnTouchStart() override;
    void PlayScaleUpAnimation() override;

private:
    PackSound JumpSound() const override { return {HomeToySound::TrampolineJump, soundsPack}; }
    float JumpSoundVolume() const override;
    engine::Seconds GetStateAction(TrampolineToyStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    // The empty body replaces the base's handling, so an interruption leaves this toy's state and
    // animations as they are.
    void OnInteractionInterrupted() override {}

    engine::Seconds Stand();
    engine::Seconds Bounce();
    engine::TrackEntry PlayRandomBounce();
    bool IsCharStanding() const;

    // Where Settle puts the character for the stand, with a transition of 0.35 seconds.
    engine::Vec3 _sitTarget;
    const HomeToysSoundsPackData& soundsPack = HomeToysSoundsPackData::Get();
    /// How long the character stands before it bounces.
    const engine::Seconds waitForSitAnimation = SIT_ANIM_LOOP_TIME;
    // Starts as a real bounce because a tap can come before the first random pick, and
    // PlayScaleUpAnimation plays this value and asks for its duration.
    TrampolineAnimations _currentJumpAnim = TrampolineAnimations::TrampolineJump01;
};

} // namespace lumbrook::hub
