/*
 * Switches a hammock between a rest and a run of bounces. The first step is picked at random when
 * a character starts; a rest hands over to bouncing by itself, and it takes a new interaction to
 * bring a rest again. The animation on track 0 doubles as state: whether Sit is playing there
 * decides how a touch and a jump behave. Leaf motion and the bounces of the jump step have tracks
 * of their own above it.
 */
#include "game/hub/toys/beach/hammock.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using enum HammockAnimations;

constexpr int LEAF_TRACK = 1;
constexpr int JUMP_TRACK = 2;

} // namespace

void Hammock::OnTouchStart() {
    JumpingToyBase::OnTouchStart();
    if (IsOccupied() && IsSitPlaying()) {
        // Set before the restart, which drops what is left of the sitting time, so that the new
        // sequence goes on with a bounce.
        _customState = HammockStates::Jump;
        ReinitializeState();
    }
}

void Hammock::PlayScaleUpAnimation() {
    JumpingToyBase::PlayScaleUpAnimation();
    ClearUpperTracks();
    if (IsSitPlaying()) {
        Animator().PlayAnimation(TransitionToIdle);
    } else {
        Animator().PlayAnimation(Jump).SetAlpha(ON_TOUCH_ANIM_ALPHA);
    }
    QueueIdleAnimation();
}

void Hammock::Init(const EnergyAccumulationDataHolder& data) {
    JumpingToyBase::Init(data);
    PlayIdleAnimation();
}

Seconds Hammock::GetStateAction(HammockStates state) {
    switch (state) {
    case HammockStates::Sit: return OnSitState();
    case HammockStates::Jump: return OnJumpState();
    }
    return 0;
}

void Hammock::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    // An exact 0.5 counts as Sit.
    _customState = Random::Value() > 0.5F ? HammockStates::Jump : HammockStates::Sit;
    character.Animator().ClearTrackAndResetPose(0);
    character.Animator().PlayAnimation(CharAnimations::Idle, 0, true);
}

void Hammock::OnInteractionInterrupted() {
    // The main seat may be empty here, unlike in a step, which the sequence runs once a character
    // has settled.
    if (CharControllerBase* character = MainChar()) {
        PlaySitAnimation(*character);
    }
}

Seconds Hammock::OnSitState() {
    ClearUpperTracks();
    PlaySitAnimation(*MainChar());
    ToggleShadow(false);
    _customState = HammockStates::Jump;
    return waitForSitAnimation;
}

Seconds Hammock::OnJumpState() {
    ClearUpperTracks();
    // Tested before HammockIdle goes onto track 0, which would replace Sit and hide that the
    // character still has to be brought back from the sit target.
    if (IsSitPlaying()) {
        SoundHandler().PlayPitchedSound(TransitionToDefaultSound(), JumpSoundVolume());
        ResetCharTransform(Entry::Main);
    }
    // Left alone when already playing, so that repeated bounces don't restart the base motion.
    if (!Animator().IsAnimationPlayedOnTrack(HammockIdle, 0)) {
        Animator().PlayAnimation(HammockIdle);
    }
    return JumpingToyBase::OnJumpState(Animator().PlayAnimation(Jump, JUMP_TRACK).SetAlpha(ScaledBySpeed(0.5F, 1)));
}

void Hammock::PlayIdleAnimation() {
    Animator().PlayAnimation(HammockIdle, 0, true);
    Animator().PlayAnimation(LeafIdle, LEAF_TRACK, true);
}

void Hammock::PlaySitAnimation(CharControllerBase& character) {
    Settle(character, sitTarget.Position(), SIT_ANIM_TRANSITION_TIME);
    SoundHandler().PlayPitchedSound(TransitionToSitSound(), JumpSoundVolume());
    Animator().PlayAnimation(TransitionToSit);
    Animator().QueueAnimation(Sit, 0, true);
}

void Hammock::QueueIdleAnimation() {
    Animator().QueueAnimation(HammockIdle, 0, true).SetMixDuration(DELAYED_IDLE_ANIM_MIX);
    // The delay is one length of Jump, which lets the touch bounce play out before the leaves move
    // again.
    Animator()
        .QueueAnimation(LeafIdle, LEAF_TRACK, true, Animator().GetAnimationDuration(Jump))
        .SetMixDuration(DELAYED_IDLE_ANIM_MIX);
}

PackSound Hammock::FromPack(BeachToySound sound) const {
    return {sound, *soundsPack};
}

bool Hammock::IsSitPlaying() const {
    return Animator().IsAnimationPlayedOnTrack(Sit, 0);
}

} // namespace lumbrook::hub
