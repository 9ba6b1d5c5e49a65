/*
 * Keeps one touch across frames and reports its start once, apart from its current position.
 */
#include "game/foundation/map/input_controller.hpp"

#include <utility>

namespace lumbrook::map {

using namespace engine;

void InputController::UpdateManually() {
    if (Input::Touches().empty()) {
        _activeTouch.reset();
    } else if (!_activeTouch) {
        // Also reached when `CancelTouch` ran with a finger still down: the touch then counts as
        // new, so the pan takes a fresh hold instead of jumping.
        _activeTouch = TouchWrapper{Input::Touches().front()};
        _newTouchPosition = _activeTouch->touch.position;
    } else if (!_activeTouch->touch.IsOver()) {
        if (const Touch* finger = Input::FindTouch(0)) {
            _activeTouch->touch = *finger;
        } else {
            _activeTouch->touch.phase = TouchPhase::Ended;
        }
    }
}

std::optional<Vec2> InputController::TryGetNewTouchPosition() {
    return std::exchange(_newTouchPosition, std::nullopt);
}

std::optional<Vec2> InputController::TryGetActiveTouchPosition() const {
    return _activeTouch ? std::optional(_activeTouch->touch.position) : std::nullopt;
}

} // namespace lumbrook::map
