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
class IIntention : public engine::Tracked {
public:
    engine::Event<> IntentionStarted;
    engine::Event<> IntentionCompleted;
    /// `IntentionCompleted` follows it.
    engine::Event<> IntentionCanceled;

    IIntention(CharControllerBase& character, IGridSystem& gridSystem)
        : _character(character), _gridSystem(gridSystem) {}

    CharControllerBase& Character() const { return _character; }

    virtual void Start();
    virtual void Update() {}
    virtual void End();
    virtual void Cancel();
    /// The character's `CurrentState` is already the new one. After a switch made inside another's entry, both
    /// notices tell of the inner switch.
    virtual void OnStateChange(IState* /*currentState*/, IState* /*newState*/) {}
    /// Reacts to the present state as if it had just begun.
    void ForceUpdateStateChange();

protected:
    /// Owns the waits, subscriptions and animation callbacks of one run, so that all of them end with it.
    const engine::Tracked& Run() const { return _run; }
    /// Calls back after `duration`, unless the run ends first.
    engine::RoutineHandle After(engine::Seconds duration, std::function<void()> callback);
    /// Ends the run by setting the intention to none.
    void Finish();
    /// Stops a walk, unless it is crossing ground where nobody may stand, and reacts once to the resulting state.
    void StopWalkingAndReact();
    float DistanceTo(engine::Vec3 position) const;

    CharControllerBase& _character;
    IGridSystem& _gridSystem;

private:
    engine::Lifetime _run;
};

/// A behaviour with a parameter, which is set before each run.
template <class T>
class IntentionBase : public IIntention {
public:
    using IIntention::IIntention;

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    void Start() override {
        _characterWaits.emplace();
        IIntention::Start();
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
    T _value{};

private:
    /// Made anew by each run, and none before the first.
    std::optional<std::map<const CharControllerBase*, engine::RoutineHandle>> _characterWaits;
};

} // namespace lumbrook::hub
