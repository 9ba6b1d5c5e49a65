#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/club/games/details/game_screenshot_view.hpp"
#include "maker/club/games/view_pool.hpp"
#include "maker/club/media/games_tab_assets.hpp"

namespace quillora::subscription {

/// The row of a game's screenshots. It shows waiting cards while their archive is fetched, and hides if there are none.
/// Its cards are pooled, and their screenshots let go whenever a card goes back to the pool.
class DetailsViewScreenshotGroup final : public engine::ui::WithRect<>, public ViewPool<GameScreenshotView> {
public:
    engine::Event<GameScreenshotView&> ScreenshotClicked;

    DetailsViewScreenshotGroup(engine::ui::ScrollView& scrollRect, GameScreenshotViewPrefab screenshotViewPrefab);

    engine::ui::ScrollView& ScrollRect() const { return scrollRect; }
    std::vector<SharedTexture> GetCurrentScreenshots() const;

    void Setup(const SharedGame& game, const std::shared_ptr<const GamesTabAssets>& assets);
    void Dispose();
    /// A waiting card for an empty path; otherwise the file's screenshot in the first waiting card or a new one.
    void SetupView(const std::string& screenshotPath);
    void GameScreenshotZipLoadingChanged(bool loading);
    /// A pooled card, or a new one, after the others.
    GameScreenshotView& GetView();
    void ScreenshotClick(GameScreenshotView& view);

    void OnDeactivate() override { Dispose(); }

    /// Its own rectangle.
    engine::ui::RectTransform& root{GetRect()};

private:
    GameScreenshotView* FirstWaitingView() const;
    void ReturnToPool(GameScreenshotView& view) { ViewPool<GameScreenshotView>::Release(view); }

    engine::ui::ScrollView& scrollRect;
    GameScreenshotViewPrefab screenshotViewPrefab;
    /// The cards shown, in order, and those kept for reuse.
    SharedGame game;
    std::shared_ptr<const GamesTabAssets> assets;
};

} // namespace quillora::subscription
