#include "maker/club/games/details/games_tab_details_view.hpp"

#include "maker/club/games/details/details_view_download_group.hpp"
#include "maker/club/games/details/details_view_new_content_group.hpp"
#include "maker/club/games/details/details_view_screenshot_group.hpp"
#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/games/main/games_tab_main_view.hpp"
#include "maker/club/media/games_tab_assets.hpp"

namespace quillora::subscription {

GamesTabDetailsView::GamesTabDetailsView(const Definition& definition)
    : GamesTabSubview(definition.rootScrollRect, definition.backButton), _parts(definition) {
    _parts.recommendedGamesGroup.GameClicked.Subscribe(this, &GamesTabDetailsView::GameClick);
    _parts.screenshotGroup.ScreenshotClicked.Subscribe(this, &GamesTabDetailsView::ScreenshotClick);
    SetupScrollRects();
}

void GamesTabDetailsView::SetupScrollRects() {
    SetupRootScrollEventTrigger();
    SetupChildScrollEventTrigger(_parts.recommendedGamesGroup.ScrollRect());
    SetupChildScrollEventTrigger(_parts.screenshotGroup.ScrollRect());
}

void GamesTabDetailsView::GameClick(BaseGameView& view) {
    GameClicked.Raise(view.Game());
}

void GamesTabDetailsView::ScreenshotClick(GameScreenshotView& view) {
    if (ScreenshotClicked.HasSubscribers()) {
        ScreenshotClicked.Raise({_parts.screenshotGroup.GetCurrentScreenshots(), view.Screenshot()});
    }
}

void GamesTabDetailsView::Setup(const GamesTabAssets& assets, const SharedGame& game) {
    if (this->game) {
        Dispose();
    }
    this->game = game;
    GetNode().SetActive(true);
    _parts.downloadGroup.Setup(game);
    _parts.newContentGroup.Setup(game, HeaderOfGroup(GamesTabGroupType::Updated));
    GameList similar = assets.GetGamesFromIDs(game->similar_games);
    std::erase(similar, game);
    _parts.recommendedGamesGroup.Setup(similar, HeaderOfGroup(GamesTabGroupType::Recommended));
    _parts.screenshotGroup.Setup(game, assets.shared_from_this());
    engine::ui::Layout::Rebuild(rootScrollRect.Content());
}

void GamesTabDetailsView::DisposeContent() {
    game = nullptr;
    _parts.downloadGroup.Dispose();
    _parts.screenshotGroup.Dispose();
    _parts.newContentGroup.Dispose();
    _parts.recommendedGamesGroup.Dispose();
}

} // namespace quillora::subscription
