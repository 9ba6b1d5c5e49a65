#pragma once

#include "engine/core/log.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

#include <algorithm>
#include <initializer_list>

namespace lumbrook::hub {

/// A toy that runs one step of its play after another for as long as it is occupied. Its steps are the members of an
/// enumeration.
template <class TStates>
class ToyStatesManagerBase : public ToyBase {
public:
    using ToyBase::ToyBase;

    TStates CustomState() const { return _customState; }

    void BeginInteraction(CharControllerBase& character) override {
        ToyBase::BeginInteraction(character);
        OnInteractionStarted(character);
        StartSequence();
    }

    void StopInteraction(CharControllerBase& character, bool immediately) override {
        ToyBase::StopInteraction(character, immediately);
        if (IsAllEntriesEmpty() || IsInterrupted() || immediately) {
            OnInteractionEnded(character);
            SoundHandler().Clear();
            StopSequence();
        } else {
            // Someone is still seated: play goes on for them.
            SetBaseState(BaseState::Occupied);
            ReinitializeState();
        }
    }

    void InterruptInteraction() override {
        ToyBase::InterruptInteraction();
        OnInteractionInterrupted();
        SoundHandler().Interrupt();
        StopSequence();
    }

    void ReinitializeState() override {
        ToyBase::ReinitializeState();
        OnInteractionResumed();
        SoundHandler().Resume();
        StartSequence();
    }

protected:
    /// How long a character's animation takes to fade out on a toy.
    static constexpr engine::Seconds CHAR_MIX_DURATION = 0.2F;

    /// Performs the step and says how long it lasts.
    virtual engine::Seconds GetStateAction(TStates state) = 0;
    virtual void OnInteractionStarted(CharControllerBase& character) = 0;
    virtual void OnInteractionEnded(CharControllerBase& character) = 0;
    virtual void OnInteractionInterrupted() = 0;
    virtual void OnInteractionResumed() = 0;

    /// The character on the main seat. A step of a one-seat toy can count on it; the other hooks cannot.
    CharControllerBase* MainChar() const { return TryGetChar(Entry::Main); }
    static void EmptyTracks(CharControllerBase& character, std::initializer_list<int> tracks = {0, 1, 2}) {
        for (const int track : tracks) {
            character.Animator().SetEmptyAnimation(track, CHAR_MIX_DURATION);
        }
    }

    /// The step to run next.
    TStates _customState{};

private:
    void StartSequence() {
        StopSequence();
        _sequence = StartRoutine(RunSteps());
    }

    void StopSequence() {
        _sequence.Stop();
        _sequence = {};
    }

    engine::Routine RunSteps() {
        while (IsOccupied()) {
            if (IsAllEntriesEmpty()) {
                engine::Log::Error("Missing char in active toy {}", Type());
                co_await engine::NextFrame();
            } else if (HasSettledChar()) {
                ManageAccumulatedEnergy();
                const engine::Seconds duration = GetStateAction(_customState);
                co_await engine::WaitSeconds(duration);
            }
            co_await engine::NextFrame();
        }
    }

    bool HasSettledChar() const {
        return std::ranges::any_of(Entries(), [](const Slot& seat) {
            return seat.IsOccupied() && seat.Pomble()->IsPlacedInOccupiableObject();
        });
    }

    engine::RoutineHandle _sequence;
};

} // namespace lumbrook::hub
