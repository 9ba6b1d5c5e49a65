/*
 * Picks the phone or the tablet spacing and top padding for the column anew each time the tab is
 * activated.
 */
#include "maker/club/profile/profile_tab.hpp"

#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

void ProfileTab::OnActivate() {
    const bool tablet = SubscriptionRoot::TabletMode();
    verticalLayout.SetSpacing(tablet ? tabletSpacing : phoneSpacing);
    verticalLayout.SetTopPadding(tablet ? tabletTopPadding : phoneTopPadding);
}

} // namespace quillora::subscription
