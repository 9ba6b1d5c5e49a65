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
    auto& row = ui::AddRow(list, {.name = title, .size = {0, 68}, .spacing = 24});
    ui::AddText(row, {.text = title, .flex = 1, .fontSize = 34, .align = ui::Left});
    return ui::AddButton(row, {.sprite = ui::RoundedBox(14),
                               .text = action,
                               .size = {240, 64},
                               .fontSize = 32,
                               .textColor = engine::colors::BLACK});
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

void BuildSubscriptionTab(engine::Node& tab) {
    auto& list = ui::AddScrollView(tab, {.anchor = ui::Fill, .padding = {40, 16}, .spacing = 6}).Content();
    for (const Switch& item : SWITCHES) {
        ui::Button& button = AddRow(list, item.setting_name, "Disabled");
        button.GetNode().Add<SubscriptionTabButtonScript>(item.settings_value, button);
    }
    AddRow(list, "Apply the switches", "Reload").Clicked.Subscribe(tab, SubscriptionDataConfig::ReloadConfig);

    auto& account = ui::AddText(list, {.name = "Account", .fontSize = 30, .align = ui::Left, .isRich = false});
    account.GetNode().Add<SubscriptionTabTextUpdate>(account);
    auto& actions = ui::AddRow(list, {.name = "Actions", .spacing = 12, .align = ui::Left});
    for (const std::string_view action : SubscriptionTabButtonWithAction::ACTIONS) {
        ui::Button& button = tab::AddButton(actions, action, action, 190);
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
    _btn.Label()->SetText(IsOn(_key) ? "Enabled" : "Disabled");
    _btn.GetImage()->SetColor(IsOn(_key) ? engine::colors::GREEN : engine::colors::RED);
}

} // namespace quillora::subscription
