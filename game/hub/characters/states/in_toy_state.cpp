/*
 * Waits for full energy, then counts down a random 5 to 15 seconds before leaving the toy. An
 * intention freezes the countdown without resetting it, and TimeInToyReset draws a new time.
 */
#include "game/hub/characters/states/in_toy_state.hpp"

#include "engine/core/random.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"

namespace lumbrook::hub {

using namespace engine;

void InToyState::Enter() {
    _character.Shadow().SetEnabled(false);
    // The same object serves every stay, so the last one's flag must not carry over.
    _readyToLeave = false;
    SetBodyHeight(0);
    _character.TimeInToyReset.Subscribe(this, &InToyState::ResetToyTime);
}

void InToyState::Execute() {
    if (_character.HasIntention()) {
        return;
    }
    if (!_readyToLeave && _character.HasReachedMaxEnergy()) {
        ReadyToLeave();
    }
    if (!_readyToLeave) {
        return;
    }
    _timeInToy -= Time::Delta();
    if (_timeInToy <= 0) {
        // Cleared first, so removal is asked for once per countdown.
        _readyToLeave = false;
        _character.ForceRemoveFromOccupiableObject();
    }
}

void InToyState::Exit() {
    _character.TimeInToyReset.Unsubscribe(this);
}

void InToyState::ReadyToLeave() {
    _readyToLeave = true;
    ResetToyTime();
}

void InToyState::ResetToyTime() {
    _timeInToy = Random::Range(MIN_TIME_IN_TOY, MAX_TIME_IN_TOY);
}

} // namespace lumbrook::hub
