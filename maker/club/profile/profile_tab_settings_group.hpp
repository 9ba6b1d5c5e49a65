/*
 * Declares a component that refers to three switches and ties its handlers on them to a lifetime
 * renewed at deactivation.
 */
#pragma once

#include "maker/base/indicators/indicator_controller.hpp"
#include "maker/club/widgets/toggle_button.hpp"

namespace quillora::subscription {

/// Binds switches to the saved settings.
class ProfileTabSettingsGroup final : public engine::Component {
public:
    ProfileTabSettingsGroup(ToggleButton& notificationsToggle, ToggleButton& soundsToggle, ToggleButton& musicToggle)
        : notificationsToggle(notificationsToggle), soundsToggle(soundsToggle), musicToggle(musicToggle) {}

    void OnActivate() override;
    // Ends this activation's subscriptions; otherwise every reactivation would add another handler
    // to the same switches.
    void OnDeactivate() override { _whileActive.Renew(); }

    // Held by reference, so the switches must outlive this component.
    ToggleButton& notificationsToggle;
    ToggleButton& soundsToggle;
    ToggleButton& musicToggle;

private:
    engine::Lifetime _whileActive;
};

} // namespace quillora::subscription
