/*
 * On each activation, copies three stored settings into their switches, then writes later changes
 * of a switch back to its setting.
 */
#include "maker/club/profile/profile_tab_settings_group.hpp"

#include "maker/base/indicators/indicator_manager.hpp"

namespace quillora::subscription {

void ProfileTabSettingsGroup::OnActivate() {
    const std::pair<IndicatorType, ToggleButton*> switches[] = {{IndicatorType::Notifications, &notificationsToggle},
                                                                {IndicatorType::Sounds, &soundsToggle},
                                                                {IndicatorType::Music, &musicToggle}};
    for (const auto& [type, toggle] : switches) {
        IndicatorController& setting = IndicatorManager::GetController(type);
        toggle->SetValue(setting.Value());
        // Subscribed after `SetValue`, so loading the stored value isn't written back through this
        // handler. The controller is captured by reference and must outlive the subscription.
        toggle->OnValueChanged.Subscribe(_whileActive, [&setting](bool on) { setting.SetValue(on); });
    }
}

} // namespace quillora::subscription
