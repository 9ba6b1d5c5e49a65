#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/time/routine.hpp"

#include <functional>
#include <map>
#include <optional>

namespace lumbrook::hub {

class CharControllerBase;
class IGridSystem;
class IState;

ENGINE_ENUM(IntentionType, None, UseItem, BroomIdle, TryOpenGiftBoxIdle, TryTalk, Celebration, HoldPosition,
            HoldCurrentPosition, HoldCurrentPositionUntilTouched, Merge, BubbleBlowIdle, DusterIdle);

/// A behaviour that a character pursues over several states. One object serves every run of it: a run begins with
/// `Start`, and ends when the character's intention is set to another, which cancels it.
class IIntention {
public:
    virtual ~IIntention() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void End() = 0;
    virtual void Cancel() = 0;
    /// The character's `CurrentState` is already the new one. After a switch made inside another's entry, both
    /// notices tell of the inner switch.
    virtual void OnStateChange(IState* currentState, IState* newState) = 0;
};

namespace intention_detail {

// The work of every behaviour that does not depend on its value.
void SubscribeToStateChanges(CharControllerBase& character, const engine::Tracked& run, IIntention& intention);
void UnsubscribeFromStateChanges(CharControllerBase& character, const engine::Tracked& run);
IState* CurrentState(CharControllerBase& character);
engine::RoutineHandle CallAfter(const engine::Tracked& run, engine::Seconds duration, std::function<void()> callback);
void SetNoIntention(CharControllerBase& character);
/// False if it goes on walking: it is crossing ground where nobody may stand, or it was not walking at all.
bool TryStopWalking(CharControllerBase& character);
float Distance(const CharControllerBase& character, engine::Vec3 position);

} // namespace intention_detail

/// A behaviour with a parameter, which is set before each run.
template <class T>
class IntentionBase : public IIntention, public engine::Tracked {
public:
    engine::Event<> IntentionStarted;
    engine::Event<> IntentionCompleted;
    /// `IntentionCompleted` follows it.
    engine::Event<> IntentionCanceled;

    IntentionBase(T value, CharControllerBase& character, IGridSystem& gridSystem)
        : _gridSystem(gridSystem), _character(character), _value(std::move(value)) {}

    CharControllerBase& Character() const { return _character; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    void Start() override {
        _characterWaits.emplace();
        IntentionStarted.Raise();
        intention_detail::SubscribeToStateChanges(_character, Run(), *this);
    }
    void Update() override {}
    void End() override {
        intention_detail::UnsubscribeFromStateChanges(_character, Run());
        _run.Renew();
        IntentionCompleted.Raise();
    }
    void Cancel() override {
        IntentionCanceled.Raise();
        End();
    }
    void OnStateChange(IState* /*currentState*/, IState* /*newState*/) override {}
    /// Reacts to the present state as if it had just begun.
    virtual void ForceUpdateStateChange() {
        IState* state = intention_detail::CurrentState(_character);
        OnStateChange(state, state);
    }

    /// The wait that this run keeps for that character, if any.
    bool TryGetWait(const CharControllerBase& controller, engine::RoutineHandle& wait) const {
        if (!_characterWaits) {
            return false;
        }
        const auto entry = _characterWaits->find(&controller);
        if (entry == _characterWaits->end()) {
            return false;
        }
        wait = entry->second;
        return true;
    }
    /// One wait per character: a scene that moves two characters times each of them on its own.
    void SetWait(const CharControllerBase& controller, engine::RoutineHandle wait) {
        if (_characterWaits) {
            (*_characterWaits)[&controller] = std::move(wait);
        }
    }
    void StopWait(const CharControllerBase& controller) {
        if (engine::RoutineHandle wait; TryGetWait(controller, wait)) {
            wait.Stop();
        }
    }

protected:
    /// Owns the waits, subscriptions and animation callbacks of one run, so that all of them end with it.
    const engine::Tracked& Run() const { return _run; }
    /// Calls back after `duration`, unless the run ends first.
    engine::RoutineHandle After(engine::Seconds duration, std::function<void()> callback) {
        return intention_detail::CallAfter(Run(), duration, std::move(callback));
    }
    /// Ends the run by setting the intention to none.
    void Finish() { intention_detail::SetNoIntention(_character); }
    /// Stops a walk, unless it is crossing ground where nobody may stand, and reacts once to the resulting state.
    void StopWalkingAndReact() {
        if (!intention_detail::TryStopWalking(_character)) {
            ForceUpdateStateChange();
        }
    }
    float DistanceTo(engine::Vec3 position) const { return intention_detail::Distance(_character, position); }

    IGridSystem& _gridSystem;
    CharControllerBase& _character;
    T _value{};

private:
    engine::Lifetime _run;
    /// Made anew by each run, and none before the first.
    std::optional<std::map<const CharControllerBase*, engine::RoutineHandle>> _characterWaits;
};

} // namespace lumbrook::hub
