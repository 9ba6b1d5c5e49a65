#include "game/claw/hud/power_ups/power_up_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/hud/power_ups/power_up_button.hpp"

namespace lumbrook::claw {

PowerUpPanel::PowerUpPanel(std::vector<PowerUpButton*> buttons) : _buttons(std::move(buttons)) {
    for (PowerUpButton* button : _buttons) {
        button->PowerUpSelected.Subscribe(this, [this](ClawType type) { PowerUpSelected.Raise(type); });
    }
}

void PowerUpPanel::Init(const engine::OrderedMap<ClawType, int>& amounts, const SpawnablesData& spawnables) {
    _isEnabled = true;
    for (std::size_t index = 0; const auto& [type, amount] : amounts) {
        if (index >= _buttons.size()) {
            engine::Log::Error("Index is out of power up buttons list count!");
            return;
        }
        PowerUpButton& button = *_buttons[index++];
        button.Init(type, amount, spawnables.SpriteOf(engine::NameOf(type)));
        button.GetNode().SetName(engine::ToString(type) + "Button");
    }
}

void PowerUpPanel::SelectButton(ClawType type) {
    if (!_isEnabled) {
        return;
    }
    for (PowerUpButton* button : _buttons) {
        button->SetSelected(button->Type() == type);
    }
}

void PowerUpPanel::ToggleAllButtonsInteraction(bool isEnabled) {
    for (PowerUpButton* button : _buttons) {
        button->ToggleInteraction(isEnabled);
    }
}

} // namespace lumbrook::claw
