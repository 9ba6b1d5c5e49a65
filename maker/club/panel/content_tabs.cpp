#include "maker/club/panel/content_tabs.hpp"

#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/profile/profile_tab.hpp"

namespace quillora::subscription {

const ContentTab* FindContentTab(ContentTabType type) {
    static const std::vector<ContentTab> tabs = {
        {ContentTabType::Profile, "ProfileTab", [] { return SubscriptionDataConfig::isLoadedFromServer; },
         BuildProfileTab},
    };
    const auto found = std::ranges::find(tabs, type, &ContentTab::type);
    return found == tabs.end() ? nullptr : &*found;
}

} // namespace quillora::subscription
