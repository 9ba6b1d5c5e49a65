#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "maker/club/panel/content_tab_type.hpp"

namespace quillora::subscription {

class GamesTabGame;

/// Reports what the user does in the panel to the analytics client, tagged with where the panel was opened.
class SubscriptionQuillPulseAnalytics {
public:
    static constexpr std::string_view EVENT_TAB_OPENED = "tab_opened";
    static constexpr std::string_view EVENT_OPENED_GAME_CARD = "opened_game_card";
    static constexpr std::string_view EVENT_CLICKED_DOWNLOAD = "clicked_download";
    static constexpr std::string_view EVENT_CATEGORY_SELECTED = "category_selected";

    /// The games-tab list in which a game card was last opened; none before the first.
    static inline std::optional<std::string> lastClickTabName;

    static void TabOpened(ContentTabType tab);
    /// `tabName` names the list that held the card.
    static void OpenedGameCard(const std::string& appId, const std::string& tabName);
    /// Also leaves a note by which the other game's first run can credit its install to the club.
    static void ClickedDownload(const GamesTabGame& game);
    static void CategorySelected(const std::string& category);
};

} // namespace quillora::subscription
