/*
 * Builds the lookup from button type to button on first use, logs each type that does not occur
 * exactly once, and returns the same map afterwards.
 */
#include "game/claw/hud/buttons_manager.hpp"

#include "engine/core/log.hpp"

namespace lumbrook::claw {

const engine::OrderedMap<ButtonType, UIButton*>& ButtonsManager::ButtonsMap() const {
    if (!_buttonsMap) {
        _buttonsMap.emplace();
        for (UIButton* button : _buttons) {
            if (_buttonsMap->contains(button->Type())) {
                engine::Log::Error("[ButtonsManager]: Two buttons of type {}", button->Type());
                // The button listed first keeps the place; later ones of its type stay out of the
                // map.
                continue;
            }
            (*_buttonsMap)[button->Type()] = button;
        }
        for (const ButtonType type : engine::ValuesOf<ButtonType>()) {
            if (!_buttonsMap->contains(type)) {
                engine::Log::Error("[ButtonsManager]: No button of type {}", type);
            }
        }
    }
    return *_buttonsMap;
}

} // namespace lumbrook::claw
