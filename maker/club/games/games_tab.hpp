#pragma once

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
    // The waits go on through the tab's closing, until it is destroyed or the app quits; each holds the tab by a
    // handle, since it may end after the tab is gone.
    static engine::Routine OpenMainView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept);
    static engine::Routine OpenMoreView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept,
                                        GamesTabGroupType type, engine::Ref<const BaseGamesGroup> group);
    static engine::Routine OpenDetailsView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept,
                                           SharedGame game);
    static engine::Routine OpenSearchView(engine::Ref<GamesTab> tab, std::shared_ptr<GamesTabAssets> kept);
    /// Whether a view whose pictures have just loaded may open.
    static bool StillShown(const engine::Ref<GamesTab>& tab);
    std::array<engine::Node*, 4> OtherViews() const;

    Views _views;
    /// None while the tab is closed.
    std::shared_ptr<GamesTabAssets> assets;
    bool destroyed = false;
};

} // namespace quillora::subscription
