#include "maker/club/pages/quilljam_tab.hpp"

#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

void QuilljamTab::OnActivate() {
    const bool isOpen = SubscriptionDataConfig::settings && SubscriptionDataConfig::settings->quilljam_enabled;
    _parts.uiWebView.SetActive(isOpen);
    _parts.comingSoonView.SetActive(!isOpen);
    OnUpdate();
}

void QuilljamTab::OnUpdate() {
    const SimpleVerticalLayout& column = _parts.rootVerticalLayout;
    const float gaps = column.Spacing() * static_cast<float>(column.GetNode().ChildCount() - 1);
    const float height = std::max(GetRect().Height() - _parts.topGroupRoot.Height() - gaps, _parts.infoGroupMinHeight);
    if (height != _parts.infoGroupRoot.Height()) {
        _parts.infoGroupRoot.SetHeight(height);
    }
    _parts.bottomComingSoonImage.SetActive(SubscriptionRoot::ScreenAspectRatio() <=
                                           _parts.bottomImageAppearAspectFloor);
}

} // namespace quillora::subscription
