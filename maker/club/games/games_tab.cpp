/*
 * Switches the Games tab between its main page and the more, details, search and carousel pages.
 * All but the carousel open through a coroutine that loads the page's assets and sets the page up
 * only if the tab is still there. These coroutines are owned by the process and keep their own
 * hold on the assets, so they can end after the tab has dropped its pointer. The more, details and
 * search pages unload their assets through OnDispose, the main page's are unloaded by Dispose.
 */
#include "maker/club/games/games_tab.hpp"

#include "engine/platform/application.hpp"

#include "maker/club/games/carousel/games_tab_image_carousel_view.hpp"
#include "maker/club/games/details/games_tab_details_view.hpp"
#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/games/main/games_tab_main_view.hpp"
#include "maker/club/games/main/games_tab_more_view.hpp"
#include "maker/club/games/search/games_tab_search_view.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/media/subscription_assets.hpp"

namespace quillora::subscription {

// False both when there are no assets yet and while they are loading.
bool GamesTab::IsReady() {
    const auto assets = SubscriptionAssets::GamesTab();
    return assets && !assets->IsLoading();
}

// Tells whether a game has what a group of this type displays. A game with a title and a large
// icon but no `new_games_image` passes for All and fails for New; types not named here pass
// unchecked.
bool GamesTab::GameAssetsValid(const GamesTabGame& game, GamesTabGroupType type) {
    using enum GamesTabGroupType;
    switch (type) {
    case Top: return !IsBlank(game.title) && !IsBlank(game.large_icon) && !IsBlank(game.top_games_image);
    case New: return !IsBlank(game.title) && !IsBlank(game.large_icon) && !IsBlank(game.new_games_image);
    case All:
    case Recommended: return !IsBlank(game.title) && !IsBlank(game.large_icon);
    default: return true;
    }
}

GamesTab::GamesTab(const Views& views) : _views(views) {
    // The details page is in this list as well, so a tap on a similar game there opens that game
    // in the same page.
    for (GamesTabView* view :
         std::array<GamesTabView*, 4>{&views.mainView, &views.moreView, &views.searchView, &views.detailsView}) {
        view->GameClicked.Subscribe(this, &GamesTab::GameClicked);
        view->EnabledStateChaged.Subscribe(this, &GamesTab::UpdateViewsEnabledState);
    }
    views.mainView.MoreGamesButtonClicked.Subscribe(this, &GamesTab::MoreGamesButtonClicked);
    views.mainView.SearchButtonClicked.Subscribe(this, &GamesTab::TryOpenSearchView);
    views.detailsView.ScreenshotClicked.Subscribe(this, &GamesTab::ScreenshotClicked);
    for (engine::Node* view : OtherViews()) {
        view->SetActive(false);
    }
}

void GamesTab::Setup() {
    // A load can end after the tab was deactivated; Dispose has then set `assets` to null, and
    // nothing is set up.
    if (!destroyed && assets) {
        _views.mainView.Setup(*assets);
    }
}

void GamesTab::Dispose() {
    _views.mainView.GetNode().SetActive(false);
    _views.mainView.Dispose();
    for (engine::Node* view : OtherViews()) {
        view->SetActive(false);
    }
    // Comes after the main page has been disposed of, since that page shows these assets.
    assets->UnloadMainPageAssets();
    assets = nullptr;
}

void GamesTab::OnActivate() {
    _views.mainView.GetNode().SetActive(true);
    for (engine::Node* view : OtherViews()) {
        view->SetActive(false);
    }
    // Fetched at each activation, because Dispose lets go of the pointer.
    assets = SubscriptionAssets::GamesTab();
    engine::StartAsync(engine::Owner::Process(), OpenMainView(this, assets));
}

void GamesTab::OnDeactivate() {
    Dispose();
}

// The tab comes as a Ref and the assets as a shared pointer, both by value, so the coroutine has
// its own copies after the wait, when the tab itself may be gone.
engine::Routine GamesTab::OpenMainView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept) {
    engine::Routine load = kept->LoadMainPageAssets();
    co_await load;
    if (StillShown(tab)) {
        tab->Setup();
    }
}

void GamesTab::MoreGamesButtonClicked(BaseGamesGroup& group) {
    // The type is read now, because the group may be gone when the load ends, and unloading still
    // needs it.
    engine::StartAsync(engine::Owner::Process(), OpenMoreView(this, assets, group.Type(), &group));
}

engine::Routine GamesTab::OpenMoreView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept,
                                       GamesTabGroupType type, engine::Ref<const BaseGamesGroup> group) {
    engine::Routine load = kept->LoadMoreGamesViewAssets(type);
    co_await load;
    // The group has to be alive too: its prefabs and header text are read below.
    if (!StillShown(tab) || !group) {
        // Nothing will hold these pictures any more: a view that does not open lets go of them, or they would stay
        // counted for good.
        co_return kept->UnloadMoreGamesViewAssets(type);
    }
    GameList games = kept->GetGamesFromIDs(kept->GetGameIDsForGroupType(type, GamesTabAssets::ListLength::Full));
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (!GameAssetsValid(**game, type)) {
            games.erase(std::next(game).base());
        }
    }
    tab->_views.moreView.Setup(games, group->GameViewPrefab(), group->IconViewPrefab(), group->HeaderText(), type);
    // The handler holds the assets itself, as the tab's own pointer may be null by the time the
    // page is disposed of. It unloads with the same type that was loaded.
    tab->_views.moreView.OnDispose.Subscribe(engine::Owner::Process(),
                                             [kept, type] { kept->UnloadMoreGamesViewAssets(type); });
}

void GamesTab::GameClicked(SharedGame game) {
    // The coroutine gets its own hold on the game, so the page that was tapped may clear its game
    // in the meantime.
    engine::StartAsync(engine::Owner::Process(), OpenDetailsView(this, assets, std::move(game)));
}

engine::Routine GamesTab::OpenDetailsView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept,
                                          SharedGame game) {
    engine::Routine load = kept->LoadGameDetailsViewAssets(game);
    co_await load;
    if (!StillShown(tab)) {
        // As for the more view: pictures loaded for a view that never opens are let go here.
        co_return kept->UnloadGameDetailsViewAssets(game);
    }
    tab->_views.detailsView.Setup(*kept, game);
    // Added after Setup, which disposes of a game already shown: added earlier, this handler would
    // be in place during that disposal and could unload the new game's pictures.
    tab->_views.detailsView.OnDispose.Subscribe(engine::Owner::Process(),
                                                [kept, game] { kept->UnloadGameDetailsViewAssets(game); });
}

void GamesTab::TryOpenSearchView() {
    // Search opens only from the active main page, so taps while it is already open or while
    // assets are loading are ignored.
    if (!assets->IsLoading() && !_views.searchView.GetNode().IsActiveSelf() &&
        _views.mainView.GetNode().IsActiveSelf()) {
        engine::StartAsync(engine::Owner::Process(), OpenSearchView(this, assets));
    }
}

engine::Routine GamesTab::OpenSearchView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept) {
    engine::Routine load = kept->LoadSearchViewGameAssets();
    co_await load;
    if (!StillShown(tab)) {
        // As for the more view: pictures loaded for a view that never opens are let go here.
        co_return kept->UnloadSearchViewGameAssets();
    }
    tab->_views.searchView.Setup(kept);
    tab->_views.searchView.OnDispose.Subscribe(engine::Owner::Process(),
                                               [kept] { kept->UnloadSearchViewGameAssets(); });
}

void GamesTab::ScreenshotClicked(const ScreenshotClickEventArgs& args) {
    // Clicking the third of four screenshots gives 2. The clicked texture comes from a card that
    // has one, and the list is gathered from those same cards, so it is found; if it occurs twice,
    // the first place counts.
    const auto index = std::ranges::find(args.AllScreenshots, args.ClickedScreenshot) - args.AllScreenshots.begin();
    _views.imageCarouselView.Setup(args.AllScreenshots, static_cast<int>(index));
}

bool GamesTab::StillShown(const engine::Ref<GamesTab>& tab) {
    // The Ref is tested first, since `destroyed` can be read only through a live tab.
    return tab && !tab->destroyed && !engine::Application::IsQuitting();
}

// Holds each page except the main one. A page left out would not be hidden when the tab opens, and
// the main page would stay active beneath it.
std::array<engine::Node*, 4> GamesTab::OtherViews() const {
    return {&_views.moreView.GetNode(), &_views.detailsView.GetNode(), &_views.imageCarouselView.GetNode(),
            &_views.searchView.GetNode()};
}

void GamesTab::UpdateViewsEnabledState() {
    const bool shown = std::ranges::none_of(OtherViews(), &engine::Node::IsActiveSelf);
    // The main page's own state event is subscribed to this method too, so setting the state only
    // on a real change keeps the two from calling each other again and again.
    if (_views.mainView.GetNode().IsActiveSelf() != shown) {
        _views.mainView.GetNode().SetActive(shown);
    }
}

} // namespace quillora::subscription
