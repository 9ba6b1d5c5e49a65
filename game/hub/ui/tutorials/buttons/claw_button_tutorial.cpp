/*
 * Sets up the battery, waits out an idle spell, then shows a hint over the claw. The base class
 * calls `TryInit` before the wait, checks `WaitTime` during it and calls `StartTutorial` at its
 * end. `initialEnergyAccumulation` is both the amount restored and the threshold for the shorter
 * wait.
 */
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
    // Asked again on each pass of the wait, so the limit can change midway: after 12 idle seconds,
    // reaching the initial energy lowers it from 20 to 10 and the wait ends.
    const bool isCharged = uiManager.IsBatteryVisible() && HubData().AccumulatedEnergy() >= initialEnergyAccumulation;
    return isCharged ? WAIT_WHEN_CHARGED : WAIT_OTHERWISE;
}

bool ClawButtonTutorial::TryInit() {
    if (!HasAnyCharacter()) {
        return false;
    }
    if (!uiManager.IsBatteryVisible()) {
        uiManager.ToggleBattery(true);
    }
    if (!HubData().HasRegularEnergy()) {
        uiManager.RestoreBatteryBars(initialEnergyAccumulation);
    }
    uiManager.ShowHintOverClaw(false);
    // With capsules still to hatch the wait is refused, but the battery and energy set up above
    // stay; the checks above keep a retry from repeating them needlessly.
    return AreAllCapsulesHatched();
}

void ClawButtonTutorial::OnNotActivated() {
    if (!HasAnyCharacter()) {
        uiManager.ToggleBattery(false);
    }
}

void ClawButtonTutorial::StartTutorial() {
    uiManager.HideUI({UIElement::Battery, UIElement::Buttons});
    uiManager.ShowHintOverClaw(true);
    uiManager.ShowTransparentFade(UIElement::Battery, FADE_ALPHA);
}

} // namespace lumbrook::hub
