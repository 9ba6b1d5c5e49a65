#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/club/games/details/game_screenshot_view.hpp"
#include "maker/club/games/view_pool.hpp"
#include "maker/club/media/game_screenshot_assets.hpp"

namespace quillora::subscription {

/// The row of a game's screenshots. It shows waiting cards while their archive is fetched, and hides if there are none.
class DetailsViewScreenshotGroup final : public engine::Component {
public:
    using Prefab = GameScreenshotView& (*)(engine::Node& parent);

    engine::Event<GameScreenshotView&> ScreenshotClicked;

    DetailsViewScreenshotGroup(engine::ui::ScrollView& scrollRect, Prefab screenshotViewPrefab);

    engine::ui::ScrollView& ScrollRect() const { return _scrollRect; }
    std::vector<SharedTexture> GetCurrentScreenshots() const;

    void Setup(const SharedGame& game, const GameScreenshotAssets& store);
    void Dispose();

    void OnDeactivate() override { Dispose(); }

private:
    void ShowScreenshots(const std::vector<std::string>& paths);

    engine::ui::ScrollView& _scrollRect;
    ViewPool<GameScreenshotView> _cards;
    engine::Lifetime _waiting;
};

} // namespace quillora::subscription
