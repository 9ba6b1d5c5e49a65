#include "maker/club/fitting/dynamic_container.hpp"

#include "engine/ui/canvas.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"

namespace quillora::subscription {

DynamicContainer::DynamicContainer(const Options& options) : _options(options) {
    if (_options.subscriptionSidebar) {
        BaseNavigationBar::OnSizeChange.Subscribe(this, &DynamicContainer::UpdateOffsets);
    }
}

void DynamicContainer::UpdateOffsets() {
    const auto when = [](bool wanted, float size) { return wanted ? size : 0; };
    const bool portrait = SubscriptionRoot::PortraitMode();
    const float bar = when(_options.subscriptionSidebar, BaseNavigationBar::Size());
    const bool barAtSide = !portrait && (!_options.checkIfSubscriptionBarIsOpen || SubscriptionRoot::IsOpen());
    GetRect().SetOffsets(
        {when(_options.leftNotch, SafeAreaHelper::LeftNotchSize()),
         when(_options.bottomNotch, SafeAreaHelper::BottomNotchSize()) + when(portrait, bar)},
        {-when(_options.rightNotch, SafeAreaHelper::RightNotchSize(GetNode().GetInParents<engine::ui::Canvas>())) -
             when(barAtSide, bar),
         -when(_options.topNotch, SafeAreaHelper::TopNotchSize())});
}

} // namespace quillora::subscription
