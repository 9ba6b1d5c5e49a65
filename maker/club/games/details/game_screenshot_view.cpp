#include "maker/club/games/details/game_screenshot_view.hpp"

#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

GameScreenshotView::GameScreenshotView(const Definition& definition) : _parts(definition) {
    _parts.button.OnClick.Subscribe(this, [this] { Clicked.Raise(*this); });
}

void GameScreenshotView::Setup(SharedTexture screenshot) {
    const auto& settings = SubscriptionDataConfig::settings;
    _screenshot = std::move(screenshot);
    _parts.button.SetEnabled(_screenshot && settings && settings->game_details_view_large_screenshots_enabled);
    _parts.loadingAnimation.SetActive(!_screenshot);
    ShowTexture(_parts.image, _screenshot);
    GetRect().SetWidth(_screenshot ? AspectOf(*_screenshot) * GetRect().Height() : _parts.defaultRootWidth);
}

} // namespace quillora::subscription
