/*
 * Drives a toy's play as a routine that asks the subclass for a step, waits as long as the step
 * lasts and asks again while the toy is occupied. The interaction calls run the base first, then
 * the subclass hook, and then start or stop that routine, whose handle is the state kept here.
 */
#include "game/hub/toys/base/toy_sequence_base.hpp"

#include "engine/core/log.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

void ToySequenceBase::BeginInteraction(CharControllerBase& character) {
    ToyBase::BeginInteraction(character);
    OnInteractionStarted(character);
    StartSequence();
}

void ToySequenceBase::StopInteraction(CharControllerBase& character, bool immediately) {
    ToyBase::StopInteraction(character, immediately);
    // Tested after the base call, so the check sees the seats as that call leaves them.
    if (IsAllEntriesEmpty() || IsInterrupted() || immediately) {
        OnInteractionEnded(character);
        SoundHandler().Clear();
        StopSequence();
    } else {
        ReinitializeState();
    }
}

void ToySequenceBase::InterruptInteraction() {
    ToyBase::InterruptInteraction();
    OnInteractionInterrupted();
    SoundHandler().Interrupt();
    StopSequence();
}

void ToySequenceBase::ReinitializeState() {
    ToyBase::ReinitializeState();
    OnInteractionResumed();
    SoundHandler().Resume();
    StartSequence();
}

void ToySequenceBase::EmptyTracks(CharControllerBase& character, std::initializer_list<int> tracks) {
    for (const int track : tracks) {
        character.Animator().SetEmptyAnimation(track, CHAR_MIX_DURATION);
    }
}

void ToySequenceBase::StartSequence() {
    // Stopping first keeps two routines from running steps side by side when play restarts while a
    // step is still waiting.
    StopSequence();
    _sequence = StartRoutine(RunSteps());
}

void ToySequenceBase::StopSequence() {
    _sequence.Stop();
    _sequence = {};
}

Routine ToySequenceBase::RunSteps() {
    while (IsOccupied()) {
        if (IsAllEntriesEmpty()) {
            Log::Error("Missing char in active toy {}", Type());
            co_await NextFrame();
        } else if (HasSettledChar()) {
            ManageAccumulatedEnergy();
            const Seconds duration = RunStep();
            co_await WaitSeconds(duration);
        }
        // Yields on each pass, so neither a step of zero seconds nor a character that has yet to
        // settle can spin this loop within one frame.
        co_await NextFrame();
    }
}

bool ToySequenceBase::HasSettledChar() const {
    return std::ranges::any_of(
        Entries(), [](const Slot& seat) { return seat.IsOccupied() && seat.pomble->IsPlacedInOccupiableObject(); });
}

} // namespace lumbrook::hub
