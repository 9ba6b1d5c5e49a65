#include "maker/club/games/games_tab.hpp"

#include "maker/club/games/carousel/games_tab_image_carousel_view.hpp"
#include "maker/club/games/details/games_tab_details_view.hpp"
#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/games/main/games_tab_main_view.hpp"
#include "maker/club/games/main/games_tab_more_view.hpp"
#include "maker/club/games/search/games_tab_search_view.hpp"
#include "maker/club/media/subscription_assets.hpp"

namespace quillora::subscription {

bool GamesTab::IsReady() {
    const auto assets = SubscriptionAssets::GamesTab();
    return assets && !assets->IsLoading();
}

GamesTab::GamesTab(const Views& views) : _views(views) {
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

void GamesTab::OnActivate() {
    _views.mainView.GetNode().SetActive(true);
    _assets = SubscriptionAssets::GamesTab();
    StartRoutine(SetupMainViewWhenLoaded());
}

void GamesTab::OnDeactivate() {
    StopAllRoutines();
    _views.mainView.Dispose();
    for (engine::Node* view : OtherViews()) {
        view->SetActive(false);
    }
    for (const GamesTabAssets::PageAssets& page : std::exchange(_requested, {})) {
        _assets->Unload(page);
    }
    _assets->Unload(_assets->MainPageAssets());
    _assets = nullptr;
}

engine::Routine GamesTab::SetupMainViewWhenLoaded() {
    _assets->Load(_assets->MainPageAssets());
    co_await _assets->ResolveAssets();
    _views.mainView.Setup(*_assets);
}

void GamesTab::MoreGamesButtonClicked(const BaseGamesGroup& group) {
    StartRoutine(OpenWhenLoaded(_views.moreView, _assets->MoreGamesViewAssets(group.Type()), [this, &group] {
        _views.moreView.Setup(group.ValidGames(_assets->GamesOfGroup(group.Type(), GamesTabAssets::ListLength::Full)),
                              group);
    }));
}

void GamesTab::GameClicked(const SharedGame& game) {
    const GamesTabAssets::PageAssets page = _assets->GameDetailsViewAssets(game);
    _assets->ScreenshotAssets().LoadScreenshotZipFile(game);
    StartRoutine(OpenWhenLoaded(_views.detailsView, page, [this, game] { _views.detailsView.Setup(*_assets, game); }));
}

void GamesTab::TryOpenSearchView() {
    if (!_assets->IsLoading() && _views.mainView.GetNode().IsActiveSelf()) {
        StartRoutine(OpenWhenLoaded(_views.searchView, _assets->SearchViewGameAssets(),
                                    [this] { _views.searchView.Setup(_assets); }));
    }
}

void GamesTab::ScreenshotClicked(const ScreenshotClickEventArgs& args) const {
    const auto index = std::ranges::find(args.AllScreenshots, args.ClickedScreenshot) - args.AllScreenshots.begin();
    _views.imageCarouselView.Setup(args.AllScreenshots, static_cast<int>(index));
}

engine::Routine GamesTab::OpenWhenLoaded(GamesTabSubview& view, GamesTabAssets::PageAssets page,
                                         std::function<void()> setup) {
    const auto request = _requested.insert(_requested.end(), page);
    _assets->Load(page);
    co_await _assets->ResolveAssets();
    _requested.erase(request);
    setup();
    if (view.GetNode().IsActiveSelf()) {
        view.OnDispose.Subscribe(engine::Owner::Process(), [assets = _assets, page] { assets->Unload(page); });
    } else {
        _assets->Unload(page);
    }
}

std::array<engine::Node*, 4> GamesTab::OtherViews() const {
    return {&_views.moreView.GetNode(), &_views.detailsView.GetNode(), &_views.imageCarouselView.GetNode(),
            &_views.searchView.GetNode()};
}

void GamesTab::UpdateViewsEnabledState() const {
    _views.mainView.GetNode().SetActive(std::ranges::none_of(OtherViews(), &engine::Node::IsActiveSelf));
}

} // namespace quillora::subscription
