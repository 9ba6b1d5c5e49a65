#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"

#include "maker/analytics/events/default_events.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/club/panel/subscription_placement.hpp"

namespace quillora::subscription {
namespace {

using pulse::DefaultEvents;

constexpr const char* EVENT_TAB_OPENED = "tab_opened";
constexpr const char* EVENT_OPENED_GAME_CARD = "opened_game_card";
constexpr const char* EVENT_CLICKED_DOWNLOAD = "clicked_download";
constexpr const char* EVENT_CATEGORY_SELECTED = "category_selected";
constexpr const char* GAMES_PANEL = "Games";

std::string lastClickTabName;

/// One of the club's events, sent with `track`, from where the panel was opened. It has no label.
void TrackPanelEvent(decltype(&DefaultEvents::TrackQuillClubEvent) track, const std::string& panelLocation,
                     const std::string& action, const std::string& category) {
    track(engine::ToString(SubscriptionPlacement::Placement), SubscriptionPlacement::SubPlacement.value_or(""),
          panelLocation, action, category, "");
}

} // namespace

void SubscriptionQuillPulseAnalytics::TabOpened(ContentTabType tab) {
    TrackPanelEvent(DefaultEvents::TrackQuillClubEventA, "", EVENT_TAB_OPENED, engine::ToString(tab));
}

void SubscriptionQuillPulseAnalytics::OpenedGameCard(const std::string& appId, const std::string& tabName) {
    lastClickTabName = tabName;
    TrackPanelEvent(DefaultEvents::TrackQuillClubEvent, GAMES_PANEL, EVENT_OPENED_GAME_CARD, appId);
}

void SubscriptionQuillPulseAnalytics::ClickedDownload(int app_id, const std::string& bundle_id) {
    TrackPanelEvent(DefaultEvents::TrackQuillClubEvent, GAMES_PANEL, EVENT_CLICKED_DOWNLOAD, std::to_string(app_id));
    if (QuillTools* tools = QuillTools::Instance()) {
        const engine::Json referrer = engine::Json::Object({{"t", "games_tab"}, {"s", lastClickTabName}});
        tools->SaveInstallTracker(InstallTrackerData("qcl_panel", bundle_id, referrer.Dump()));
    }
}

void SubscriptionQuillPulseAnalytics::CategorySelected(const std::string& category) {
    TrackPanelEvent(DefaultEvents::TrackQuillClubEventA, GAMES_PANEL, EVENT_CATEGORY_SELECTED, category);
}

} // namespace quillora::subscription
