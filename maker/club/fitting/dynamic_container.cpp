#include "maker/club/fitting/dynamic_container.hpp"

#include "engine/ui/canvas.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"

namespace quillora::subscription {

DynamicContainer::DynamicContainer(const Options& options) : DynamicContainerOptions(options) {
    if (subscriptionSidebar) {
        BaseNavigationBar::OnSizeChange.Subscribe(this, &DynamicContainer::UpdateOffsets);
    }
}

void DynamicContainer::UpdateOffsets() {
    const auto when = [](bool wanted, float size) { return wanted ? size : 0; };
    const bool portrait = SubscriptionRoot::PortraitMode();
    const float bar = when(subscriptionSidebar, BaseNavigationBar::Size());
    const bool barAtSide = !portrait && (!checkIfSubscriptionBarIsOpen || SubscriptionRoot::IsOpen());
    GetRect().SetOffsets(
        {when(leftNotch, SafeAreaHelper::LeftNotchSize()),
         when(bottomNotch, SafeAreaHelper::BottomNotchSize()) + when(portrait, bar)},
        {-when(rightNotch, SafeAreaHelper::RightNotchSize(GetNode().GetInParents<engine::ui::Canvas>())) -
             when(barAtSide, bar),
         -when(topNotch, SafeAreaHelper::TopNotchSize())});
}

} // namespace quillora::subscription
