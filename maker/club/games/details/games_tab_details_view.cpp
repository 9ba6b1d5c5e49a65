/*
 * Fills the page of one game and passes its taps on. Setup gives the game to each group in turn,
 * and taps on a similar game or a screenshot come back through handlers subscribed in the
 * constructor, to be raised as this view's own events. DisposeContent clears the game and the same
 * groups.
 */
#include "maker/club/games/details/games_tab_details_view.hpp"

#include "maker/club/games/details/details_view_download_group.hpp"
#include "maker/club/games/details/details_view_new_content_group.hpp"
#include "maker/club/games/details/details_view_screenshot_group.hpp"
#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/games/main/games_tab_main_view.hpp"
#include "maker/club/media/games_tab_assets.hpp"

namespace quillora::subscription {

GamesTabDetailsView::GamesTabDetailsView(const Definition& definition)
    : GamesTabSubview(definition.rootScrollRect, definition.backButton), GamesTabDetailsViewParts(definition) {
    recommendedGamesGroup.GameClicked.Subscribe(this, &GamesTabDetailsView::GameClick);
    screenshotGroup.ScreenshotClicked.Subscribe(this, &GamesTabDetailsView::ScreenshotClick);
    SetupScrollRects();
}

void GamesTabDetailsView::SetupScrollRects() {
    SetupRootScrollEventTrigger();
    SetupChildScrollEventTrigger(recommendedGamesGroup.ScrollRect());
    SetupChildScrollEventTrigger(screenshotGroup.ScrollRect());
}

void GamesTabDetailsView::GameClick(BaseGameView& view) {
    GameClicked.Raise(view.Game());
}

void GamesTabDetailsView::ScreenshotClick(GameScreenshotView& view) {
    // The list of screenshots is built anew for each tap, so this is skipped when nobody listens.
    if (ScreenshotClicked.HasSubscribers()) {
        ScreenshotClicked.Raise({screenshotGroup.GetCurrentScreenshots(), view.Screenshot()});
    }
}

void GamesTabDetailsView::Setup(const GamesTabAssets& assets, const SharedGame& game) {
    if (this->game) {
        Dispose();
    }
    this->game = game;
    GetNode().SetActive(true);
    downloadGroup.Setup(game);
    newContentGroup.Setup(game, HeaderOfGroup(GamesTabGroupType::Updated));
    GameList similar = assets.GetGamesFromIDs(game->similar_games);
    // A game that lists itself as similar is not recommended on its own page.
    std::erase(similar, game);
    recommendedGamesGroup.Setup(similar, HeaderOfGroup(GamesTabGroupType::Recommended));
    // The row needs a shared hold, since it may look up the files long after this call, when the
    // archive has loaded. `assets` must therefore already be owned by a shared pointer.
    screenshotGroup.Setup(game, assets.shared_from_this());
    // Comes last, because the groups above change their texts, sizes and visibility.
    engine::ui::Layout::Rebuild(rootScrollRect.Content());
}

void GamesTabDetailsView::DisposeContent() {
    game = nullptr;
    downloadGroup.Dispose();
    screenshotGroup.Dispose();
    newContentGroup.Dispose();
    recommendedGamesGroup.Dispose();
}

} // namespace quillora::subscription
