#include "maker/club/profile/profile_tab_settings_group.hpp"

#include "maker/base/indicators/indicator_manager.hpp"

namespace quillora::subscription {

void ProfileTabSettingsGroup::OnActivate() {
    for (const auto& [type, toggle] : _switches) {
        IndicatorController& setting = IndicatorManager::GetController(type);
        toggle->SetValue(setting.Value());
        toggle->OnValueChanged.Subscribe(_whileActive, [&setting](bool on) { setting.SetValue(on); });
    }
}

} // namespace quillora::subscription
