#include "maker/club/screens/subscription_popup.hpp"

#include "engine/core/screen.hpp"
#include "maker/club/feedback/fade_rt_effect.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

void SubscriptionPopup::Show() {
    SlideInFrom({0, -2.1F * engine::Screen::Size().y});
}

void SubscriptionPopup::OnActivate() {
    RootCanvas().SetSortingOrder(SubscriptionUtils::CanvasSortOrder++);
    OnAnyPopupOpened.Raise(*this);
}

ui::LinearLayout& SubscriptionPopup::AddCard(float width) {
    ui::Image& shade = ui::AddImage(RootCanvas(), {.name = "Shade", .anchor = ui::Fill});
    shade.GetNode().SetAsFirstSibling();
    const FadeRTEffect::Options fadeIn{kit::SHADE.WithAlpha(0), kit::SHADE, kit::TRANSITION_TIME, 0};
    shade.GetNode().Add<FadeRTEffect>(shade, fadeIn).PerformFade();

    ui::LinearLayout& card = kit::AddCard(Holder(), width);
    kit::AddCloseButton(card, {-44, -40}).Clicked.Subscribe(this, &SubscriptionPopup::OnClickClose);
    return card;
}

} // namespace quillora::subscription
