#pragma once

#include <string>

#include "maker/club/panel/content_tab_type.hpp"

namespace quillora::subscription {

/// Reports what the user does in the panel to the analytics client, tagged with where the panel was opened.
class SubscriptionQuillPulseAnalytics {
public:
    static void TabOpened(ContentTabType tab);
    /// `tabName` names the list that held the card.
    static void OpenedGameCard(const std::string& appId, const std::string& tabName);
    /// Also leaves a note by which the other game's first run can credit its install to the club.
    static void ClickedDownload(int app_id, const std::string& bundle_id);
    static void CategorySelected(const std::string& category);
};

} // namespace quillora::subscription
