#pragma once

#include "maker/club/games/games_tab_view.hpp"

namespace quillora::subscription {

class BaseGameView;
class BaseGamesGroup;
class DetailsViewDownloadGroup;
class DetailsViewNewContentGroup;
class DetailsViewScreenshotGroup;
class GameScreenshotView;
class GamesTabAssets;

struct ScreenshotClickEventArgs {
    ScreenshotClickEventArgs(std::vector<SharedTexture> allScreenshots, SharedTexture clickedScreenshot)
        : AllScreenshots(std::move(allScreenshots)), ClickedScreenshot(std::move(clickedScreenshot)) {}

    /// In the row's order.
    std::vector<SharedTexture> AllScreenshots;
    SharedTexture ClickedScreenshot;
};

/// What the layout sets on a `GamesTabDetailsView`.
struct GamesTabDetailsViewParts {
    BasicButton& backButton;
    DetailsViewDownloadGroup& downloadGroup;
    DetailsViewScreenshotGroup& screenshotGroup;
    DetailsViewNewContentGroup& newContentGroup;
    BaseGamesGroup& recommendedGamesGroup;
};

/// The same, with the page that the view shares with the other pages.
struct GamesTabDetailsViewDefinition : GamesTabDetailsViewParts {
    engine::ui::ScrollView& rootScrollRect;
};

/// The page of one game.
class GamesTabDetailsView final : public GamesTabSubview, public GamesTabDetailsViewParts {
public:
    using Definition = GamesTabDetailsViewDefinition;

    engine::Event<const ScreenshotClickEventArgs&> ScreenshotClicked;

    explicit GamesTabDetailsView(const Definition& definition);

    /// None while no game is shown.
    const SharedGame& Game() const { return game; }
    /// Replaces the game that is shown.
    void Setup(const GamesTabAssets& assets, const SharedGame& game);
    void GameClick(BaseGameView& view);
    /// Asks for the carousel at a loaded screenshot.
    void ScreenshotClick(GameScreenshotView& view);

private:
    void SetupScrollRects();
    void DisposeContent() override;

    SharedGame game;
};

} // namespace quillora::subscription
