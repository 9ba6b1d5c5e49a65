#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"

#include "maker/analytics/events/default_events.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/club/media/games_tab_game.hpp"
#include "maker/club/panel/subscription_placement.hpp"

namespace quillora::subscription {
namespace {

using pulse::DefaultEvents;

constexpr const char* GAMES_PANEL = "Games";

/// One of the club's events, sent with `track`, from where the panel was opened. It has no label.
void TrackPanelEvent(decltype(&DefaultEvents::TrackQuillClubEvent) track, const std::string& panelLocation,
                     std::string_view action, const std::string& category) {
    track(engine::ToString(SubscriptionPlacement::Placement), SubscriptionPlacement::SubPlacement.value_or(""),
          panelLocation, std::string(action), category, "");
}

} // namespace

void SubscriptionQuillPulseAnalytics::TabOpened(ContentTabType tab) {
    TrackPanelEvent(DefaultEvents::TrackQuillClubEventA, "", EVENT_TAB_OPENED, engine::ToString(tab));
}

void SubscriptionQuillPulseAnalytics::OpenedGameCard(const std::string& appId, const std::string& tabName) {
    lastClickTabName = tabName;
    TrackPanelEvent(DefaultEvents::TrackQuillClubEvent, GAMES_PANEL, EVENT_OPENED_GAME_CARD, appId);
}

void SubscriptionQuillPulseAnalytics::ClickedDownload(const GamesTabGame& game) {
    TrackPanelEvent(DefaultEvents::TrackQuillClubEvent, GAMES_PANEL, EVENT_CLICKED_DOWNLOAD,
                    std::to_string(game.app_id));
    if (QuillTools* tools = QuillTools::Instance()) {
        // The name goes in as it is: the event that reports the install escapes the whole text once.
        const std::string referrer = R"({"t":"games_tab","s":")" + lastClickTabName.value_or("") + R"("})";
        tools->SaveInstallTracker(InstallTrackerData("qcl_panel", game.bundle_id, referrer));
    }
}

void SubscriptionQuillPulseAnalytics::CategorySelected(const std::string& category) {
    TrackPanelEvent(DefaultEvents::TrackQuillClubEventA, GAMES_PANEL, EVENT_CATEGORY_SELECTED, category);
}

} // namespace quillora::subscription
