/*
 * Finds the function that builds a tab by searching a constant table of four resource names.
 */
#include "maker/club/panel/content_tabs.hpp"

#include "maker/club/games/games_tab_layout.hpp"
#include "maker/club/pages/pages_layout.hpp"
#include "maker/club/profile/profile_tab.hpp"

#include <array>
#include <utility>

namespace quillora::subscription {

ContentTabTemplate LoadContentTab(std::string_view resourceName) {
    static constexpr std::array<std::pair<std::string_view, ContentTabTemplate>, 4> TEMPLATES{{
        {"ProfileTab", BuildProfileTab},
        {"GamesTab", BuildGamesTab},
        {"QuillClubTab", BuildQuillclubTab},
        {"QuilljamTab", BuildQuilljamTab},
    }};
    const auto found =
        std::ranges::find(TEMPLATES, resourceName, &std::pair<std::string_view, ContentTabTemplate>::first);
    // The match is exact, so a name with different capitals gives null too;
    // SubscriptionRoot::OpenTab tests for that before it builds anything.
    return found == TEMPLATES.end() ? nullptr : found->second;
}

} // namespace quillora::subscription
