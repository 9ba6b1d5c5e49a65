#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/hud/ui_button.hpp"
#include "game/foundation/ui/buttons/buttons_manager_base.hpp"

#include <optional>
#include <vector>

namespace lumbrook::claw {

/// The claw game's buttons, one of each type.
class ButtonsManager final : public ButtonsManagerBase {
public:
    explicit ButtonsManager(std::vector<UIButton*> buttons) : _buttons(std::move(buttons)) {}

    /// Built from the list when first asked for, and kept. A type that is missing or doubled is logged.
    const engine::OrderedMap<ButtonType, UIButton*>& ButtonsMap() const;

    template <class T = UIButton>
    T& GetButtonOfType(ButtonType type) const {
        return dynamic_cast<T&>(*ButtonsMap().at(type));
    }

private:
    std::vector<UIButton*> _buttons;
    mutable std::optional<engine::OrderedMap<ButtonType, UIButton*>> _buttonsMap;
};

} // namespace lumbrook::claw
