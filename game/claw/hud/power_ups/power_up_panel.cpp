/*
 * Hands an ordered set of power-ups out to a row of buttons, relays their presses through one
 * event and moves the highlight from one button to another. Init has to come before highlighting
 * can work, because the lookup map is keyed by the types it gives out. That map and the list of
 * rectangles are built on first request and then kept.
 */
#include "game/claw/hud/power_ups/power_up_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "game/claw/hud/power_ups/power_up_button.hpp"

#include <ranges>

namespace lumbrook::claw {

PowerUpPanel::PowerUpPanel(std::vector<PowerUpButton*> buttons) : powerUpButtons(std::move(buttons)) {}

void PowerUpPanel::OnActivate() {
    for (PowerUpButton* button : powerUpButtons) {
        button->PowerUpSelected.Subscribe(_selections, [this](ClawType type) { PowerUpSelected.Raise(type); });
    }
}

void PowerUpPanel::OnDeactivate() {
    // Ends the subscriptions made in OnActivate, so that activating again does not relay each
    // press twice.
    _selections.Renew();
}

void PowerUpPanel::Init(const engine::OrderedMap<ClawType, int>& powerUpsData,
                        const engine::OrderedMap<ClawType, engine::Sprite>& sprites) {
    _isEnabled = true;
    for (std::size_t index = 0; const auto& [type, amount] : powerUpsData) {
        // With four buttons and five entries, the first four are set up and the fifth is logged
        // and dropped.
        if (index >= powerUpButtons.size()) {
            engine::Log::Error("Index is out of power up buttons list count!");
            return;
        }
        PowerUpButton& button = *powerUpButtons[index++];
        const engine::Sprite* sprite = sprites.Find(type);
        button.Init(type, amount, sprite ? *sprite : engine::Sprite());
        button.SetInteractable(amount > 0);
        button.SetAmount(amount);
    }
}

void PowerUpPanel::SelectButton(ClawType type) {
    // The choice is remembered even before Init, but the map must not be built then: buttons still
    // without a type would be missing from it for good.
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
        for (const PowerUpButton* button : powerUpButtons) {
            _cachedButtonRectTransforms.push_back(&button->Image().GetRect());
        }
    }
    return _cachedButtonRectTransforms;
}

const engine::OrderedMap<ClawType, PowerUpButton*>& PowerUpPanel::PowerUpButtons() const {
    if (!_cachedButtonsMap) {
        _cachedButtonsMap.emplace();
        // A button that was given no type stands for no claw.
        for (PowerUpButton* button : powerUpButtons | std::views::filter([](const PowerUpButton* each) {
                                         return each->Type() != ClawType::BasicClaw;
                                     })) {
            (*_cachedButtonsMap)[button->Type()] = button;
        }
    }
    return *_cachedButtonsMap;
}

void PowerUpPanel::ToggleAllButtonsInteraction(bool isEnabled) {
    for (PowerUpButton* button : powerUpButtons) {
        // A button with none in store stays disabled even when the row is enabled.
        button->SetInteractable(isEnabled && button->Amount() > 0);
    }
}

} // namespace lumbrook::claw
