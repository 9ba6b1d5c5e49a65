/*
 * Runs one state at a time, finishing the old one's Exit before the new one's Enter.
 */
#include "game/hub/characters/states/state_machine.hpp"

namespace lumbrook::hub {

void StateMachine::ChangeState(IState& newState) {
    _oldState = _currentState;
    if (_oldState) {
        _oldState->Exit();
    }
    _currentState = &newState;
    newState.Enter();
    StateChanged.Raise(_oldState, _currentState);
}

void StateMachine::UpdateManually() {
    if (_currentState) {
        _currentState->Execute();
    }
}

void StateMachine::Stop() {
    // During this Exit, GetCurrentState already returns null, unlike in ChangeState.
    _oldState = std::exchange(_currentState, nullptr);
    if (_oldState) {
        _oldState->Exit();
    }
}

} // namespace lumbrook::hub
