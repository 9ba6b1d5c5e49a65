#include "game/hub/ui/tutorials/buttons/claw_button_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds WAIT_WHEN_CHARGED = 10;
constexpr Seconds WAIT_OTHERWISE = 20;
constexpr float FADE_ALPHA = 0.5F;

} // namespace

Seconds ClawButtonTutorial::WaitTime() const {
    const bool isCharged =
        _scene.uiManager.IsBatteryVisible() && HubData().AccumulatedEnergy() >= _initialEnergyAccumulation;
    return isCharged ? WAIT_WHEN_CHARGED : WAIT_OTHERWISE;
}

bool ClawButtonTutorial::TryInit() {
    if (!HasAnyCharacter()) {
        return false;
    }
    UIManager& ui = _scene.uiManager;
    if (!ui.IsBatteryVisible()) {
        ui.ToggleBattery(true);
    }
    if (!HubData().HasRegularEnergy()) {
        ui.RestoreBatteryBars(_initialEnergyAccumulation);
    }
    ui.ShowHintOverClaw(false);
    return AreAllCapsulesHatched();
}

void ClawButtonTutorial::OnNotActivated() {
    if (!HasAnyCharacter()) {
        _scene.uiManager.ToggleBattery(false);
    }
}

void ClawButtonTutorial::StartTutorial() {
    UIManager& ui = _scene.uiManager;
    ui.HideUI({UIElement::Battery, UIElement::Buttons});
    ui.ShowHintOverClaw(true);
    ui.ShowTransparentFade(UIElement::Battery, FADE_ALPHA);
}

} // namespace lumbrook::hub
