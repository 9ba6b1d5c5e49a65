#include "maker/club/panel/content_tabs.hpp"

#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/games/games_tab.hpp"
#include "maker/club/games/games_tab_layout.hpp"
#include "maker/club/pages/pages_layout.hpp"
#include "maker/club/pages/quillclub_tab.hpp"
#include "maker/club/profile/profile_tab.hpp"

namespace quillora::subscription {

const ContentTab* FindContentTab(ContentTabType type) {
    static const std::vector<ContentTab> tabs = {
        {ContentTabType::Profile, "ProfileTab", [] { return SubscriptionDataConfig::isLoadedFromServer; },
         BuildProfileTab},
        {ContentTabType::Games, "GamesTab", GamesTab::IsReady, BuildGamesTab},
        {ContentTabType::QuillClub, "QuillClubTab", QuillclubTab::IsReady, BuildQuillclubTab},
        {ContentTabType::QuillJam, "QuilljamTab", [] { return true; }, BuildQuilljamTab},
    };
    const auto found = std::ranges::find(tabs, type, &ContentTab::type);
    return found == tabs.end() ? nullptr : &*found;
}

} // namespace quillora::subscription
