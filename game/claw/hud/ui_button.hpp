#pragma once

#include "engine/core/enum_names.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

namespace lumbrook::claw {

ENGINE_ENUM(ButtonType, MoveLeft, MoveRight, Grab, Home, Inventory);

/// A button of the claw game's interface, known by its type.
class UIButton : public BaseUIButton {
public:
    explicit UIButton(ButtonType type) : _type(type) {}

    ButtonType Type() const { return _type; }

private:
    ButtonType _type;
};

} // namespace lumbrook::claw
