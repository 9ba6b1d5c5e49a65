#pragma once

#include "engine/core/event.hpp"

namespace lumbrook::hub {

/// One thing that a character's body can be doing. It lives as long as the character.
class IState : public engine::Tracked {
public:
    virtual void Enter() = 0;
    /// Once a frame.
    virtual void Execute() {}
    virtual void Exit() {}
};

/// What others may know of a state machine.
class IStateMachine {
public:
    /// With the previous state and the new one. A state may switch again on entry; both notices then tell of the inner
    /// switch.
    engine::Event<IState*, IState*> StateChanged;

    virtual ~IStateMachine() = default;
    virtual IState* GetCurrentState() const = 0;
};

class StateMachine final : public IStateMachine {
public:
    IState* GetCurrentState() const override { return _currentState; }
    void ChangeState(IState& newState);
    void UpdateManually();
    /// Leaves the current state for none, without a notice.
    void Stop();

private:
    IState* _oldState = nullptr;
    IState* _currentState = nullptr;
};

} // namespace lumbrook::hub
