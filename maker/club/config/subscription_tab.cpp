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

struct Row {
    ui::Text& title;
    ui::Button& button;
};

Row AddRow(ui::Parent list, std::string_view title, std::string_view action) {
    auto& row = tab::AddListRow(list, title);
    ui::Text& label = tab::AddRowLabel(row, title);
    return {label, tab::AddButton(row, "Button", action, 220)};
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
        const Row row = AddRow(list, item.setting_name, "Disabled");
        row.button.GetNode().Add<SubscriptionTabButtonScript>(
            SubscriptionTabButtonScript::Parts{.setting_name = item.setting_name,
                                               .settings_value = item.settings_value,
                                               .textTitle = row.title,
                                               .btn = row.button});
    }
    ui::Button& reload = AddRow(list, "Apply the switches", "Reload").button;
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

SubscriptionTabButtonScript::SubscriptionTabButtonScript(const Parts& parts)
    : setting_name(parts.setting_name), settings_value(parts.settings_value), textTitle(parts.textTitle),
      btn(parts.btn), textButton(*parts.btn.Label()), img(*parts.btn.GetImage()),
      isEnabled(IsOn(KeyOf(settings_value))) {
    textTitle.SetText(setting_name);
    btn.Clicked.Subscribe(this, &SubscriptionTabButtonScript::Flip);
    ShowState();
}

void SubscriptionTabButtonScript::Flip() {
    isEnabled = !isEnabled;
    SavedData::SetInt(KeyOf(settings_value), isEnabled ? 1 : 0);
    ShowState();
}

void SubscriptionTabButtonScript::ShowState() const {
    textButton.SetText(isEnabled ? "Enabled" : "Disabled");
    img.SetColor(isEnabled ? tab::GREEN : tab::RED);
}

void ReloadSubscriptionConfig::OnActivate() {
    reloadButton.Clicked.Subscribe(this, SubscriptionDataConfig::ReloadConfig);
}

void ReloadSubscriptionConfig::OnDeactivate() {
    reloadButton.Clicked.Unsubscribe(this);
}

} // namespace quillora::subscription
