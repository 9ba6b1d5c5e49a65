#include "game/hub/characters/intentions/intention_base.hpp"

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

Routine CallAfter(Seconds duration, std::function<void()> callback) {
    co_await WaitSeconds(duration);
    callback();
}

} // namespace

void IIntention::Start() {
    IntentionStarted.Raise();
    _character.StateMachine().StateChanged.Subscribe(
        Run(), [this](IState* currentState, IState* newState) { OnStateChange(currentState, newState); });
}

void IIntention::End() {
    _character.StateMachine().StateChanged.Unsubscribe(Run());
    _run.Renew();
    IntentionCompleted.Raise();
}

void IIntention::Cancel() {
    IntentionCanceled.Raise();
    End();
}

void IIntention::ForceUpdateStateChange() {
    IState* state = _character.StateMachine().GetCurrentState();
    OnStateChange(state, state);
}

RoutineHandle IIntention::After(Seconds duration, std::function<void()> callback) {
    return Routines::Start(Run(), CallAfter(duration, std::move(callback)));
}

void IIntention::Finish() {
    _character.SetCurrentIntention(IntentionType::None);
}

void IIntention::StopWalkingAndReact() {
    Vec2i cell;
    if (_character.IsWalking() && !_character.IsCurrentCellNonWalkable(cell)) {
        _character.ChangeState(CharState::Idle);
    } else {
        ForceUpdateStateChange();
    }
}

float IIntention::DistanceTo(Vec3 position) const {
    return glm::distance(_character.Position(), position);
}

} // namespace lumbrook::hub
