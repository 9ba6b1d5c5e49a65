#include "maker/club/profile/profile_tab.hpp"

#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

void ProfileTab::OnActivate() {
    const Spacings& spacings = SubscriptionRoot::TabletMode() ? _tablet : _phone;
    _verticalLayout.SetSpacing(spacings.spacing);
    _verticalLayout.SetTopPadding(spacings.topPadding);
}

} // namespace quillora::subscription
