#include "game/hub/toys/beach/hammock.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using enum HammockAnimations;

constexpr Seconds DELAYED_IDLE_ANIM_MIX = 0.35F;
constexpr float ON_TOUCH_ANIM_ALPHA = 0.5F;
constexpr Seconds SIT_ANIM_TRANSITION_TIME = 0.35F;
constexpr Seconds SIT_ANIM_LOOP_TIME = 5;
constexpr int LEAF_TRACK = 1;
constexpr int JUMP_TRACK = 2;

} // namespace

void Hammock::Init(const EnergyAccumulationDataHolder& data) {
    JumpingToyBase::Init(data);
    Animator().PlayAnimation(HammockIdle, 0, true);
    Animator().PlayAnimation(LeafIdle, LEAF_TRACK, true);
}

void Hammock::OnTouchStart() {
    JumpingToyBase::OnTouchStart();
    if (IsOccupied() && IsSagging()) {
        _customState = HammockStates::Jump;
        ReinitializeState();
    }
}

void Hammock::PlayScaleUpAnimation() {
    JumpingToyBase::PlayScaleUpAnimation();
    ClearUpperTracks();
    if (IsSagging()) {
        Animator().PlayAnimation(TransitionToIdle);
    } else {
        Animator().PlayAnimation(Jump).SetAlpha(ON_TOUCH_ANIM_ALPHA);
    }
    QueueIdleAnimation();
}

Seconds Hammock::GetStateAction(HammockStates state) {
    ClearUpperTracks();
    _customState = HammockStates::Jump;
    return state == HammockStates::Jump ? Bounce() : OnSitState();
}

void Hammock::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    _customState = Random::Chance(0.5F) ? HammockStates::Sit : HammockStates::Jump;
    character.Animator().ClearTrackAndResetPose(0);
    character.Animator().PlayAnimation(CharAnimations::Idle, 0, true);
}

void Hammock::OnInteractionInterrupted() {
    if (CharControllerBase* character = MainChar()) {
        PlaySitAnimation(*character);
    }
}

Seconds Hammock::OnSitState() {
    PlaySitAnimation(*MainChar());
    ToggleShadow(false);
    return SIT_ANIM_LOOP_TIME;
}

Seconds Hammock::Bounce() {
    if (IsSagging()) {
        SoundHandler().PlayPitchedSound(TransitionToDefaultSound(), JumpSoundVolume());
        ResetCharTransform(Entry::Main);
    }
    if (!Animator().IsAnimationPlayedOnTrack(HammockIdle, 0)) {
        Animator().PlayAnimation(HammockIdle);
    }
    return OnJumpState(Animator().PlayAnimation(Jump, JUMP_TRACK).SetAlpha(ScaledBySpeed(0.5F, 1)));
}

void Hammock::PlaySitAnimation(CharControllerBase& character) {
    Settle(character, _sitTarget, SIT_ANIM_TRANSITION_TIME);
    SoundHandler().PlayPitchedSound(TransitionToSitSound(), JumpSoundVolume());
    Animator().PlayAnimation(TransitionToSit);
    Animator().QueueAnimation(Sit, 0, true);
}

void Hammock::QueueIdleAnimation() {
    Animator().QueueAnimation(HammockIdle, 0, true).SetMixDuration(DELAYED_IDLE_ANIM_MIX);
    Animator()
        .QueueAnimation(LeafIdle, LEAF_TRACK, true, Animator().GetAnimationDuration(Jump))
        .SetMixDuration(DELAYED_IDLE_ANIM_MIX);
}

bool Hammock::IsSagging() const {
    return Animator().IsAnimationPlayedOnTrack(Sit, 0);
}

} // namespace lumbrook::hub
