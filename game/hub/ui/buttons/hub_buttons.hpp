#pragma once

#include "game/foundation/ui/buttons/base_ui_button.hpp"

namespace lumbrook::hub {

/// Opens the character collection. What a click does is wired by the interface.
class CollectionButton final : public BaseUIButton {
public:
    using BaseUIButton::BaseUIButton;
};

/// Leads to the map of the areas.
class MapButton final : public BaseUIButton {
public:
    using BaseUIButton::BaseUIButton;
};

/// Replays the introduction, wherever a scene places one and wires its click.
class IntroButton final : public BaseUIButton {
public:
    using BaseUIButton::BaseUIButton;
};

} // namespace lumbrook::hub
