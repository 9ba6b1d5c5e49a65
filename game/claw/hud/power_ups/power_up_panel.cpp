#include "game/claw/hud/power_ups/power_up_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/hud/power_ups/power_up_button.hpp"

#include <ranges>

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
        button.SetAmount(amount);
        // Interactable with some in store, and dressed to say so.
        button.UpdateState(button.IsSelected());
    }
}

void PowerUpPanel::SelectButton(ClawType type) {
    const ClawType previous = std::exchange(_selectedType, type);
    if (!_isEnabled) {
        return;
    }
    if (PowerUpButton* const* button = PowerUpButtons().Find(previous)) {
        (*button)->Deselect();
    }
    if (PowerUpButton* const* button = PowerUpButtons().Find(type)) {
        (*button)->Select();
    }
}

const std::vector<engine::ui::RectTransform*>& PowerUpPanel::ButtonRectTransforms() const {
    if (_cachedButtonRectTransforms.empty()) {
        for (const PowerUpButton* button : _buttons) {
            _cachedButtonRectTransforms.push_back(&button->Image().GetRect());
        }
    }
    return _cachedButtonRectTransforms;
}

const engine::OrderedMap<ClawType, PowerUpButton*>& PowerUpPanel::PowerUpButtons() const {
    if (!_cachedButtonsMap) {
        _cachedButtonsMap.emplace();
        // A button that was given no type stands for no claw.
        for (PowerUpButton* button : _buttons | std::views::filter([](const PowerUpButton* each) {
                                         return each->Type() != ClawType::BasicClaw;
                                     })) {
            (*_cachedButtonsMap)[button->Type()] = button;
        }
    }
    return *_cachedButtonsMap;
}

void PowerUpPanel::ToggleAllButtonsInteraction(bool isEnabled) {
    for (PowerUpButton* button : _buttons) {
        button->ToggleInteraction(isEnabled);
    }
}

} // namespace lumbrook::claw
