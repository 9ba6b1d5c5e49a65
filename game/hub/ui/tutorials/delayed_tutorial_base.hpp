#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"
#include "game/hub/ui/tutorials/tutorial_base.hpp"

namespace lumbrook::hub {

class IInputManager;
class ISequenceManager;
class UIManager;

/// A tutorial that shows only after the player has been idle for a while, so that a child who is already doing the
/// right thing is left alone. It counts as active from the start of that wait, and completes unseen if its goal is
/// reached meanwhile.
class DelayedTutorialBase : public TutorialBase {
public:
    static constexpr engine::Seconds DELAY_TIME = 3;

    /// All three must outlive it.
    DelayedTutorialBase(UIManager& uiManager, IInputManager& inputManager, const ISequenceManager& sequenceManager)
        : uiManager(uiManager), inputManager(inputManager), sequenceManager(sequenceManager) {}

    bool TryExecute(bool canActivate) final;
    /// From the wait or from inside `StartTutorial`, it makes the tutorial idle again.
    void Clear() override;
    /// The player did something: the wait gets longer.
    void DelayTutorial();
    void IgnoreWaitAndStart();

protected:
    virtual engine::Seconds WaitTime() const = 0;
    /// Whether the goal has been reached.
    virtual bool CanComplete() = 0;
    /// What the wait runs on.
    virtual engine::Component& RoutineHost() const = 0;
    /// The hub UI manager, where most tutorials run their wait.
    engine::Component& UIManagerHost() const;
    virtual bool CanUpdateTimer() const;
    /// What a busy frame leaves of the idle time: 0 restarts the wait, 1 pauses it.
    virtual float ResetTimeMultiplier() const { return 0; }
    /// False refuses to start the wait.
    virtual bool TryInit() = 0;
    virtual void OnNotActivated() = 0;
    /// Undoes `StartTutorial`.
    virtual void CompleteTutorial() = 0;
    virtual void StartTutorial() = 0;

    UIManager& uiManager;
    IInputManager& inputManager;
    const ISequenceManager& sequenceManager;

private:
    engine::Routine WaitAndStart();
    void EndWaitAndStart();

    engine::RoutineHandle waitRoutine;
    /// Until `StartTutorial` has returned.
    bool _isWaiting = false;
    engine::Seconds currentTime = 0;
};

} // namespace lumbrook::hub
