/*
 * Insets a rectangle by the wanted notches and by the navigation bar, on activation and whenever
 * the safe area or the bar's size changes. The bar takes room at the bottom in portrait and on the
 * right in landscape.
 */
#include "maker/club/fitting/dynamic_container.hpp"

#include "engine/ui/canvas.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"

namespace quillora::subscription {

void DynamicContainer::OnActivate() {
    if (!canvas) {
        canvas = GetNode().GetInParents<engine::ui::Canvas>();
    }
    if (subscriptionSidebar) {
        BaseNavigationBar::OnSizeChange.Subscribe(this, &DynamicContainer::UpdateOffsets);
    }
    // Comes after the canvas lookup because it lays out at once, and the right notch is measured
    // with that canvas.
    SafeAreaFollower::OnActivate();
}

void DynamicContainer::OnDeactivate() {
    BaseNavigationBar::OnSizeChange.Unsubscribe(this);
    SafeAreaFollower::OnDeactivate();
}

void DynamicContainer::UpdateOffsets() {
    const auto when = [](bool wanted, float size) { return wanted ? size : 0; };
    const bool portrait = SubscriptionRoot::PortraitMode();
    const float bar = when(subscriptionSidebar, BaseNavigationBar::Size());
    const bool barAtSide = !portrait && (!checkIfSubscriptionBarIsOpen || SubscriptionRoot::IsOpen());
    // Insets from the right and top are negative. In portrait, a bottom notch of 20 and a bar of
    // 100 raise the lower edge by 120.
    rectTransform.SetOffsets({when(leftNotch, SafeAreaHelper::LeftNotchSize()),
                              when(bottomNotch, SafeAreaHelper::BottomNotchSize()) + when(portrait, bar)},
                             {-when(rightNotch, SafeAreaHelper::RightNotchSize(canvas.Get())) - when(barAtSide, bar),
                              -when(topNotch, SafeAreaHelper::TopNotchSize())});
}

} // namespace quillora::subscription
