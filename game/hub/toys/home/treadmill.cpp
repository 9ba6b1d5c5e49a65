/*
 * Drives a treadmill whose belt is halted by a time scale of 0, not by removing its animation.
 * StartRunning empties the character's tracks and sets Active; Run then starts whichever animation
 * is missing and refreshes the speeds and the sound on each call. StopTreadmillAnim freezes the
 * belt and sets Idle, which OnInteractionResumed reads as the sign that the run has to be started
 * again.
 */
#include "game/hub/toys/home/treadmill.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

void Treadmill::Init(const EnergyAccumulationDataHolder& data) {
    ToySpineAnimatorBase::Init(data);
    // Gives _treadmillTrackEntry an entry before a tap or a run sets its speed.
    StopTreadmillAnim();
}

void Treadmill::OnTouchStart() {
    ToySpineAnimatorBase::OnTouchStart();
    _customState = TreadmillStates::Active;
    if (IsOccupied()) {
        // Shows the new speed on the belt at once, not at the next Run, which may be 0.5 seconds
        // away.
        _treadmillTrackEntry.SetTimeScale(AnimationSpeed());
    }
}

Seconds Treadmill::GetStateAction(TreadmillStates state) {
    return state == TreadmillStates::Active ? Run() : StopTreadmillAnim();
}

void Treadmill::OnInteractionStarted(CharControllerBase& character) {
    StartRunning(character);
    SoundHandler().PlaySound(HomeToySound::TreadmillLoop, soundsPack);
}

void Treadmill::OnInteractionEnded(CharControllerBase& character) {
    if (character.IsAdult()) {
        EmptyTracks(character, {1});
    }
    StopTreadmillAnim();
}

void Treadmill::OnInteractionResumed() {
    if (_customState == TreadmillStates::Idle && MainChar()) {
        StartRunning(*MainChar());
    }
}

Seconds Treadmill::Run() {
    // The rigs give an adult's run the movement track and a blob's roll the first one.
    CharControllerBase& character = *MainChar();
    const bool isAdult = character.IsAdult();
    const CharAnimations run = isAdult ? CharAnimations::RightRun : CharAnimations::RollRight02;
    // A halted belt still counts as playing, so it isn't restarted here; the time scale set below
    // gets it moving again.
    if (!Animator().IsAnimationPlayedOnTrack(TreadmillAnimations::Active, 0)) {
        _treadmillTrackEntry = Animator().PlayAnimation(TreadmillAnimations::Active, 0, true);
    }
    // Without this test the run would start over from its first frame at every update.
    if (!character.Animator().IsAnimationPlayedOnTrack(run, isAdult ? 1 : 0)) {
        _runTrackEntry = character.Animator().PlayAnimation(run, 0, true);
    }
    _treadmillTrackEntry.SetTimeScale(AnimationSpeed());
    _runTrackEntry.SetTimeScale(AnimationSpeed());
    SoundHandler().Update(AccumulatedEnergyRatio());
    return waitForActiveState;
}

Seconds Treadmill::StopTreadmillAnim() {
    _customState = TreadmillStates::Idle;
    _treadmillTrackEntry = Animator().PlayAnimation(TreadmillAnimations::Active, 0, true);
    // With no mix the belt cuts straight to the start of the animation, and the time scale of 0
    // holds it there.
    _treadmillTrackEntry.SetMixDuration(0).SetTimeScale(0);
    return waitForIdleState;
}

void Treadmill::StartRunning(CharControllerBase& character) {
    TryResetCharacterAnimations(character);
    // The tracks have just been emptied, so the old entry is dropped and Run stores a new one.
    _runTrackEntry = {};
    _customState = TreadmillStates::Active;
}

} // namespace lumbrook::hub
