#pragma once

#include "game/hub/toys/base/toy_base.hpp"

namespace lumbrook::hub {

/// A toy that runs one step of its play after another for as long as it is occupied.
class ToySequenceBase : public ToyBase {
public:
    using ToyBase::ToyBase;

    void BeginInteraction(CharControllerBase& character) override;
    void StopInteraction(CharControllerBase& character, bool immediately) override;
    void InterruptInteraction() override;
    void ReinitializeState() override;

protected:
    /// How long a character's animation takes to fade out on a toy.
    static constexpr engine::Seconds CHAR_MIX_DURATION = 0.2F;

    /// Performs the next step and says how long it lasts.
    virtual engine::Seconds RunStep() = 0;
    virtual void OnInteractionStarted(CharControllerBase& character) = 0;
    virtual void OnInteractionEnded(CharControllerBase& character) = 0;
    virtual void OnInteractionInterrupted() = 0;
    virtual void OnInteractionResumed() = 0;

    /// The character on the main seat. A step of a one-seat toy can count on it; the other hooks cannot.
    CharControllerBase* MainChar() const { return TryGetChar(Entry::Main); }
    static void EmptyTracks(CharControllerBase& character, std::initializer_list<int> tracks = {0, 1, 2});

private:
    void StartSequence();
    void StopSequence();
    engine::Routine RunSteps();
    bool HasSettledChar() const;

    engine::RoutineHandle _sequence;
};

/// A toy whose steps are the members of an enumeration.
template <class TStates>
class ToyStatesManagerBase : public ToySequenceBase {
public:
    using ToySequenceBase::ToySequenceBase;

    TStates CustomState() const { return _customState; }

protected:
    virtual engine::Seconds GetStateAction(TStates state) = 0;

    /// The step to run next.
    TStates _customState{};

private:
    engine::Seconds RunStep() final { return GetStateAction(_customState); }
};

} // namespace lumbrook::hub
