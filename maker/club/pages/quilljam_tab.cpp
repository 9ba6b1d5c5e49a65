/*
 * Chooses between the jam page and the coming soon view on activation, then keeps the latter
 * fitted to the tab's height on every update.
 */
#include "maker/club/pages/quilljam_tab.hpp"

#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

void QuilljamTab::OnActivate() {
    const bool isOpen = SubscriptionDataConfig::settings && SubscriptionDataConfig::settings->quilljam_enabled;
    uiWebView.SetActive(isOpen);
    comingSoonView.SetActive(!isOpen);
    OnUpdate();
}

void QuilljamTab::OnUpdate() {
    const SimpleVerticalLayout& column = rootVerticalLayout;
    const float gaps = column.Spacing() * static_cast<float>(column.GetNode().ChildCount() - 1);
    // With a tab height of 1600, a title of 160 and one gap of 20, the info group gets 1420; at
    // 900 the remaining 720 is raised to 800.
    const float height = std::max(holder.Height() - topGroupRoot.Height() - gaps, infoGroupMinHeight);
    if (height != infoGroupRoot.Height()) {
        infoGroupRoot.SetHeight(height);
    }
    bottomComingSoonImage.SetActive(SubscriptionRoot::ScreenAspectRatio() <= bottomImageAppearAspectFloor);
}

} // namespace quillora::subscription
