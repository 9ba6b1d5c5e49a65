/*
 * Puts views at one fixed sorting order, slides them in from the left, and closes them when Play
 * is clicked or a tab opens. The subscriptions to those two panel events last from activation to
 * deactivation.
 */
#include "maker/club/screens/subscription_view.hpp"

#include "engine/core/screen.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

std::string SubscriptionView::GetViewName(std::string_view name) {
    return std::string(SubscriptionRoot::PortraitMode() ? "Portrait/" : "Landscape/").append(name);
}

void SubscriptionView::Show() {
    // A screen 1000 wide gives a start of x = -2100, well beyond the left edge.
    SlideInFrom({-2.1F * engine::Screen::Size().x, 0});
}

void SubscriptionView::MoveEventsToView(SubscriptionView& other) {
    // Emptying this view's event means its own closing no longer raises these handlers; they run
    // when `other` closes. The process is their owner because this view may be gone by then.
    other.OnClosed.Subscribe(engine::Owner::Process(), [handlers = std::exchange(OnClosed, {})] { handlers.Raise(); });
}

void SubscriptionView::OnActivate() {
    RootCanvas().SetSortingOrder(SubscriptionUtils::CANVAS_VIEWS_ORDER);
    SubscriptionRoot::PlayButtonClicked.Subscribe(this, &SubscriptionView::Close);
    SubscriptionRoot::TabOpened.Subscribe(this, &SubscriptionView::Close);
}

void SubscriptionView::OnDeactivate() {
    SubscriptionRoot::PlayButtonClicked.Unsubscribe(this);
    SubscriptionRoot::TabOpened.Unsubscribe(this);
    // The base call raises `OnClosed`; without it, subscribers would not hear that the view has
    // gone.
    SubscriptionScreen::OnDeactivate();
}

engine::Node& SubscriptionView::AddPage() {
    engine::ui::RectTransform& area = kit::AddContentArea(Holder());
    engine::Node& page = kit::AddPage(area).GetNode();
    kit::AddCloseButton(area, {-90, -90}).Clicked.Subscribe(this, &SubscriptionView::OnClickClose);
    return page;
}

} // namespace quillora::subscription
