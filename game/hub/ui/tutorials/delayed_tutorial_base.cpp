#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

#include "game/hub/toys/sequences/i_sequence_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/input/input_state.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

bool DelayedTutorialBase::TryExecute(bool canActivate) {
    if (!IsActive()) {
        if (!canActivate) {
            OnNotActivated();
        } else if (TryInit()) {
            currentTime = 0;
            _isWaiting = true;
            SetActive(true);
            waitRoutine = RoutineHost().StartRoutine(WaitAndStart());
            if (_isWaiting && !waitRoutine) {
                // A host that is switched off runs no wait; the tutorial stays idle and is tried again later.
                _isWaiting = false;
                SetActive(false);
            }
        }
        return false;
    }
    if (!CanComplete()) {
        return false;
    }
    if (!_isWaiting) {
        SetActive(false);
        CompleteTutorial();
    }
    return true;
}

void DelayedTutorialBase::Clear() {
    if (std::exchange(_isWaiting, false)) {
        waitRoutine.Stop();
        SetActive(false);
    }
}

void DelayedTutorialBase::DelayTutorial() {
    if (_isWaiting) {
        currentTime = std::max(currentTime - DELAY_TIME, Seconds{0});
    }
}

void DelayedTutorialBase::IgnoreWaitAndStart() {
    if (IsActive() && _isWaiting) {
        // Still counted as waiting while it starts, so that a start that finds no target makes it idle again instead
        // of leaving an active tutorial that shows nothing and blocks the others.
        waitRoutine.Stop();
        EndWaitAndStart();
    }
}

Component& DelayedTutorialBase::UIManagerHost() const {
    return uiManager;
}

bool DelayedTutorialBase::CanUpdateTimer() const {
    return !uiManager.IsAnyPopupOpen() && !inputManager.IsDragging() && !sequenceManager.IsAnySequencePlaying();
}

Routine DelayedTutorialBase::WaitAndStart() {
    while (currentTime < WaitTime()) {
        co_await NextFrame();
        currentTime = CanUpdateTimer() ? currentTime + Time::Delta() : currentTime * ResetTimeMultiplier();
    }
    EndWaitAndStart();
}

void DelayedTutorialBase::EndWaitAndStart() {
    StartTutorial();
    _isWaiting = false;
}

} // namespace lumbrook::hub
