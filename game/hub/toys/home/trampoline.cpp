/*
 * Runs a trampoline whose character either stands first or bounces straight away.
 * OnInteractionStarted draws the first state, GetStateAction turns it into Stand or Bounce, and
 * every later state is a bounce. Whether the character stands is read from the animation on track
 * 0, so Stand, Bounce and the tap handling all depend on that track.
 */
#include "game/hub/toys/home/trampoline.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using enum TrampolineAnimations;

constexpr float BED_SOUND_VOLUME = 0.15F;
constexpr int LIGHTS_TRACK = 3;
constexpr std::array BOUNCES = {TrampolineJump01, TrampolineJump02, TrampolineJump03};
constexpr std::array LIGHTS = {Light03, Light01, Light02};

} // namespace

void Trampoline::Init(const EnergyAccumulationDataHolder& data) {
    JumpingToyBase::Init(data);
    Animator().PlayAnimation(Idle, 0, true);
}

void Trampoline::OnTouchStart() {
    JumpingToyBase::OnTouchStart();
    if (IsOccupied() && IsCharStanding()) {
        _customState = TrampolineToyStates::Jump;
        // Without this the bounce would have to wait for the rest of the 5-second stand.
        ReinitializeState();
    }
}

void Trampoline::PlayScaleUpAnimation() {
    JumpingToyBase::PlayScaleUpAnimation();
    ClearUpperTracks();
    if (IsCharStanding()) {
        PlayRandomBounce();
    } else {
        Animator().PlayAnimation(_currentJumpAnim).SetAlpha(ON_TOUCH_ANIM_ALPHA);
    }
    // Idle returns once the bounce has run its length: a bounce of 0.8 seconds gives a delay of
    // 0.8, and the blend takes 0.35.
    Animator()
        .QueueAnimation(Idle, 0, true, Animator().GetAnimationDuration(_currentJumpAnim))
        .SetMixDuration(DELAYED_IDLE_ANIM_MIX);
}

float Trampoline::JumpSoundVolume() const {
    return JUMP_SOUND_VOLUME;
}

Seconds Trampoline::GetStateAction(TrampolineToyStates state) {
    ClearUpperTracks();
    // Set on both paths, so a stand is followed by a bounce and a bounce by another. The parameter
    // is a copy that still holds the requested state, which is why the choice below tests it and
    // not the member.
    _customState = TrampolineToyStates::Jump;
    return state == TrampolineToyStates::Jump ? Bounce() : Stand();
}

void Trampoline::OnInteractionStarted(CharControllerBase& character) {
    _customState = Random::Chance(0.5F) ? TrampolineToyStates::Sit : TrampolineToyStates::Jump;
    character.Animator().ClearTrackAndResetPose(0);
    character.Animator().PlayAnimation(CharAnimations::Idle, 0, true);
}

Seconds Trampoline::Stand() {
    Settle(*MainChar(), _sitTarget, SIT_ANIM_TRANSITION_TIME);
    Animator().PlayAnimation(TrampolineStand, 0, true);
    ToggleShadow(false);
    return waitForSitAnimation;
}

Seconds Trampoline::Bounce() {
    // This check has to come before Idle is played, since it looks for the stand animation that
    // Idle replaces. Otherwise the character would keep the place that Settle gave it.
    if (IsCharStanding()) {
        ResetCharTransform(Entry::Main);
    }
    if (!Animator().IsAnimationPlayedOnTrack(Idle, 0)) {
        Animator().PlayAnimation(Idle);
    }
    Animator().PlayAnimation(Random::Pick(LIGHTS), LIGHTS_TRACK);
    const TrackEntry bounce = PlayRandomBounce().SetAlpha(ScaledBySpeed(0.1F, 0.5F));
    SoundHandler().PlaySound(HomeToySound::TrampolineJump, soundsPack, BED_SOUND_VOLUME);
    return OnJumpState(bounce);
}

TrackEntry Trampoline::PlayRandomBounce() {
    _currentJumpAnim = Random::Pick(BOUNCES);
    return Animator().PlayAnimation(_currentJumpAnim);
}

// The member _customState can't answer this, as it is already Jump by the time Stand runs.
bool Trampoline::IsCharStanding() const {
    return Animator().IsAnimationPlayedOnTrack(TrampolineStand, 0);
}

} // namespace lumbrook::hub
