#pragma once

#include <list>

#include "engine/scene/component.hpp"
#include "maker/club/media/games_tab_assets.hpp"

namespace quillora::subscription {

class BaseGamesGroup;
class GamesTabDetailsView;
class GamesTabImageCarouselView;
class GamesTabMainView;
class GamesTabMoreView;
class GamesTabSearchView;
struct ScreenshotClickEventArgs;

/// The catalogue of the maker's games. It opens each view once that view's pictures have loaded, has them released
/// when the view closes, and shows the main view while no other is open.
class GamesTab final : public engine::Component {
public:
    struct Views {
        GamesTabMainView& mainView;
        GamesTabMoreView& moreView;
        GamesTabSearchView& searchView;
        GamesTabDetailsView& detailsView;
        GamesTabImageCarouselView& imageCarouselView;
    };

    static bool IsReady();
    /// Whether the more view lists the game for a group of that type.
    static bool GameAssetsValid(const GamesTabGame& game, GamesTabGroupType type);

    explicit GamesTab(const Views& views);

    /// Fills the main view from the catalogue.
    void Setup();
    /// Closes every view and lets the main page's pictures go.
    void Dispose();
    /// The main view shows exactly while no other view does.
    void UpdateViewsEnabledState();
    // These open their view once its pictures have loaded.
    void MoreGamesButtonClicked(BaseGamesGroup& group);
    void GameClicked(SharedGame game);
    void TryOpenSearchView();
    void ScreenshotClicked(const ScreenshotClickEventArgs& args);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override { destroyed = true; }

private:
    engine::Routine OpenMainView();
    engine::Routine OpenMoreView(GamesTabGroupType type, engine::Ref<const BaseGamesGroup> group);
    engine::Routine OpenDetailsView(SharedGame game);
    engine::Routine OpenSearchView();
    /// Whether a view whose pictures have just loaded may open.
    bool StillShown() const;
    /// Keeps `unload` for as long as the view that it belongs to has not opened.
    std::list<std::function<void()>>::iterator Request(std::function<void()> unload);
    std::array<engine::Node*, 4> OtherViews() const;

    Views _views;
    /// None while the tab is closed.
    std::shared_ptr<GamesTabAssets> assets;
    bool destroyed = false;
    /// The releases of the pages whose views have not opened yet.
    std::list<std::function<void()>> _requested;
};

} // namespace quillora::subscription
