#include "maker/club/config/subscription_tab.hpp"

#include "engine/ui/ui.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/club/accounts/account_console_widgets.hpp"
#include "maker/club/config/subscription_data_config.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;

struct Switch {
    std::string_view setting_name;
    std::string_view settings_value;
    bool AppInfo::*inInfo = nullptr;
    bool SubscriptionSettings::*inSettings = nullptr;
};

constexpr std::string_view OVERRIDE = "override";
constexpr Switch SWITCHES[] = {{"Override the configuration", OVERRIDE},
                               {"Club active", "local_enabled", &AppInfo::active},
                               {"Rewarded ads", "video_ads", &AppInfo::rew},
                               {"Interstitial ads", "interstitial_ads", &AppInfo::interstitial},
                               {"Panel ads", "panel_ads", &AppInfo::promo_panel},
                               {"Enabled on Android", "enabled_on_android", &AppInfo::android},
                               {"Jam tab", "quilljam_enabled", nullptr, &SubscriptionSettings::quilljam_enabled},
                               {"Media loading disabled", "asset_loading_disabled", &AppInfo::asset_loading_disabled},
                               {"List this game", "show_current_game_in_games_tab", nullptr,
                                &SubscriptionSettings::show_current_game_in_games_tab}};

std::string KeyOf(std::string_view settings_value) {
    return fmt::format("subscription_{}", settings_value);
}

bool IsOn(const std::string& key) {
    return SavedData::GetInt(key) == 1;
}

ui::Button& AddRow(ui::Parent list, std::string_view title, std::string_view action) {
    auto& row = tab::AddListRow(list, title);
    tab::AddRowLabel(row, title);
    return tab::AddButton(row, "Button", action, 220);
}

} // namespace

void ApplyQaOverrides(AppInfo& info, SubscriptionSettings& settings) {
    if (!IsOn(KeyOf(OVERRIDE))) {
        return;
    }
    for (const Switch& item : std::span(SWITCHES).subspan(1)) {
        (item.inInfo ? info.*item.inInfo : settings.*item.inSettings) = IsOn(KeyOf(item.settings_value));
    }
}

void BuildSubscriptionTab(engine::Node& tabNode) {
    auto& list = tab::AddList(tab::AddPage(tabNode, "Subscription"), "Switches").Content();
    for (const Switch& item : SWITCHES) {
        ui::Button& button = AddRow(list, item.setting_name, "Disabled");
        button.GetNode().Add<SubscriptionTabButtonScript>(item.settings_value, button);
    }
    ui::Button& reload = AddRow(list, "Apply the switches", "Reload");
    reload.GetNode().Add<ReloadSubscriptionConfig>(reload);

    auto& section = tab::AddSection(list, "Account");
    auto& account = tab::AddLabel(section, "Account");
    account.GetNode().Add<SubscriptionTabTextUpdate>(account);
    auto& actions = tab::AddControlRow(section);
    for (const std::string_view action : SubscriptionTabButtonWithAction::ACTIONS) {
        ui::Button& button = tab::AddButton(actions, action, action, 250);
        button.GetNode().Add<SubscriptionTabButtonWithAction>(action, button);
    }
}

SubscriptionTabButtonScript::SubscriptionTabButtonScript(std::string_view settings_value, ui::Button& btn)
    : _key(KeyOf(settings_value)), _btn(btn) {
    _btn.Clicked.Subscribe(this, &SubscriptionTabButtonScript::Flip);
    ShowState();
}

void SubscriptionTabButtonScript::Flip() {
    SavedData::SetInt(_key, IsOn(_key) ? 0 : 1);
    ShowState();
}

void SubscriptionTabButtonScript::ShowState() const {
    tab::ShowSwitch(_btn, IsOn(_key));
}

void ReloadSubscriptionConfig::OnActivate() {
    _reloadButton.Clicked.Subscribe(this, SubscriptionDataConfig::ReloadConfig);
}

void ReloadSubscriptionConfig::OnDeactivate() {
    _reloadButton.Clicked.Unsubscribe(this);
}

} // namespace quillora::subscription
