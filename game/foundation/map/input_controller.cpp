#include "game/foundation/map/input_controller.hpp"

#include <utility>

namespace lumbrook::map {

using namespace engine;

void InputController::UpdateManually() {
    if (Input::Touches().empty()) {
        _activeTouch.reset();
    } else if (!_activeTouch) {
        _activeTouch = Input::Touches().front();
        _newTouchPosition = _activeTouch->position;
    } else if (!_activeTouch->IsOver()) {
        if (const Touch* finger = Input::FindTouch(0)) {
            _activeTouch = *finger;
        } else {
            _activeTouch->phase = TouchPhase::Ended;
        }
    }
}

std::optional<Vec2> InputController::TryGetNewTouchPosition() {
    return std::exchange(_newTouchPosition, std::nullopt);
}

std::optional<Vec2> InputController::TryGetActiveTouchPosition() const {
    return _activeTouch ? std::optional(_activeTouch->position) : std::nullopt;
}

} // namespace lumbrook::map
