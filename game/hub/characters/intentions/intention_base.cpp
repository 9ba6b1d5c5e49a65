/*
 * Carries out what the `IntentionBase` template needs from the character, so that its header gets
 * by with a forward declaration of the controller. Subscriptions and waits are tied to the `run`
 * passed in.
 */
#include "game/hub/characters/intentions/intention_base.hpp"

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Both parameters are taken by value: they live in the coroutine's frame and so outlast the caller
// during the wait.
Routine WaitAndCall(Seconds duration, std::function<void()> callback) {
    co_await WaitSeconds(duration);
    callback();
}

} // namespace

namespace intention_detail {

void SubscribeToStateChanges(CharControllerBase& character, const Tracked& run, IIntention& intention) {
    character.StateMachine().StateChanged.Subscribe(
        run, [&intention](IState* currentState, IState* newState) { intention.OnStateChange(currentState, newState); });
}

void UnsubscribeFromStateChanges(CharControllerBase& character, const Tracked& run) {
    // Has to get the same `run` as the subscription, which is why `End` calls it before renewing
    // the run.
    character.StateMachine().StateChanged.Unsubscribe(run);
}

IState* CurrentState(CharControllerBase& character) {
    return character.StateMachine().GetCurrentState();
}

RoutineHandle CallAfter(const Tracked& run, Seconds duration, std::function<void()> callback) {
    return Routines::Start(run, WaitAndCall(duration, std::move(callback)));
}

void SetNoIntention(CharControllerBase& character) {
    character.SetCurrentIntention(IntentionType::None);
}

bool TryStopWalking(CharControllerBase& character) {
    Vec2i cell;
    if (character.IsWalking() && !character.IsCurrentCellNonWalkable(cell)) {
        character.ChangeState(CharState::Idle);
        // The state change has already notified the intention, so `StopWalkingAndReact` must not
        // force a second reaction.
        return true;
    }
    return false;
}

float Distance(const CharControllerBase& character, Vec3 position) {
    return glm::distance(character.Position(), position);
}

} // namespace intention_detail

} // namespace lumbrook::hub
