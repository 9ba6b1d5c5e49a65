#pragma once

#include "maker/club/games/games_tab_view.hpp"
#include "maker/club/games/nested_scrolling.hpp"

namespace quillora::subscription {

class BaseGamesGroup;
class DetailsViewDownloadGroup;
class DetailsViewNewContentGroup;
class DetailsViewScreenshotGroup;
class GamesTabAssets;

struct ScreenshotClickEventArgs {
    /// In the row's order.
    std::vector<SharedTexture> AllScreenshots;
    SharedTexture ClickedScreenshot;
};

/// The page of one game.
class GamesTabDetailsView final : public GamesTabSubview {
public:
    struct Definition {
        engine::ui::ScrollView& rootScrollRect;
        BasicButton& backButton;
        DetailsViewDownloadGroup& downloadGroup;
        DetailsViewScreenshotGroup& screenshotGroup;
        DetailsViewNewContentGroup& newContentGroup;
        BaseGamesGroup& recommendedGamesGroup;
    };

    engine::Event<const ScreenshotClickEventArgs&> ScreenshotClicked;

    explicit GamesTabDetailsView(const Definition& definition);

    /// Replaces the game that is shown.
    void Setup(const GamesTabAssets& assets, const SharedGame& game);

private:
    void DisposeContent() override;

    Definition _parts;
    NestedScrolling _scrolling;
};

} // namespace quillora::subscription
