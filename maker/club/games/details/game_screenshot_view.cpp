/*
 * Shows either a screenshot or a loading animation, depending on whether Setup receives a texture.
 * Taps reach Clicked only between OnActivate and OnDeactivate, which add and remove the button's
 * handler. Dispose also drops every subscriber of Clicked, so whoever reuses the card has to
 * subscribe again.
 */
#include "maker/club/games/details/game_screenshot_view.hpp"

#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

GameScreenshotView::GameScreenshotView(const Definition& definition) : GameScreenshotViewParts(definition) {}

void GameScreenshotView::OnActivate() {
    button.OnClick.Subscribe(this, &GameScreenshotView::OnClick);
}

void GameScreenshotView::OnDeactivate() {
    button.OnClick.Unsubscribe(this);
}

void GameScreenshotView::Setup(SharedTexture texture) {
    const auto& settings = SubscriptionDataConfig::settings;
    // Settings that are not there count as large screenshots being off.
    const bool tappable = texture && settings && settings->game_details_view_large_screenshots_enabled;
    button.SetEnabled(tappable);
    if (clickScaleAnimation) {
        clickScaleAnimation->SetEnabled(tappable);
    }
    screenshot = std::move(texture);
    ShowTexture(image, screenshot);
    // Must follow the assignment of `screenshot`, which PreferredWidth reads: an aspect of 0.5 at
    // a height of 800 gives a width of 400.
    root.SetWidth(screenshot ? PreferredWidth() : defaultRootWidth);
    loadingAnimation.SetActive(!screenshot);
}

void GameScreenshotView::Dispose() {
    ShowTexture(image, nullptr);
    screenshot = nullptr;
    Clicked.Clear();
    loadingAnimation.SetActive(false);
    GetNode().SetActive(false);
}

void GameScreenshotView::OnClick(BasicButton& /*button*/) {
    Clicked.Raise(*this);
}

float GameScreenshotView::PreferredWidth() const {
    return screenshot ? AspectOf(*screenshot) * root.Height() : 0;
}

} // namespace quillora::subscription
