#include "maker/club/screens/subscription_popup.hpp"

#include "engine/core/screen.hpp"
#include "maker/club/feedback/fade_rt_effect.hpp"
#include "maker/club/fitting/dynamic_container.hpp"
#include "maker/club/fitting/shrink_to_fit.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

std::string SubscriptionPopup::GetPopupName(std::string_view name) {
    return SubscriptionRoot::PortraitMode() ? std::string("Portrait/").append(name) : std::string(name);
}

namespace ui = engine::ui;

/// Beyond the bar's thickness, room for the selected Play button, which stands out of the bar.
constexpr float CARD_MARGIN = 90;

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

    // The shade keeps the popup modal over everything, the navigation bar included, while the card stays clear of the
    // bar and the notches and shrinks on narrow screens, so that neither hides the other.
    ui::RectTransform& room = ui::AddRect(Holder(), {.name = "Room", .anchor = ui::Fill});
    room.GetNode().Add<DynamicContainer>(DynamicContainer::Options{.leftNotch = true,
                                                                   .topNotch = true,
                                                                   .rightNotch = true,
                                                                   .bottomNotch = true,
                                                                   .subscriptionSidebar = true,
                                                                   .checkIfSubscriptionBarIsOpen = true});
    ui::LinearLayout& card = kit::AddCard(room, width);
    kit::AddCloseButton(card, {-44, -40}).Clicked.Subscribe(this, &SubscriptionPopup::OnClickClose);
    card.GetNode().Add<ShrinkToFit>(CARD_MARGIN);
    return card;
}

} // namespace quillora::subscription
