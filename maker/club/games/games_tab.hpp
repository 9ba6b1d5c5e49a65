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
class GamesTabSubview;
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

    explicit GamesTab(const Views& views);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine SetupMainViewWhenLoaded();
    void MoreGamesButtonClicked(const BaseGamesGroup& group);
    void GameClicked(const SharedGame& game);
    void TryOpenSearchView();
    void ScreenshotClicked(const ScreenshotClickEventArgs& args) const;
    engine::Routine OpenWhenLoaded(GamesTabSubview& view, GamesTabAssets::PageAssets page, std::function<void()> setup);
    std::array<engine::Node*, 4> OtherViews() const;
    void UpdateViewsEnabledState() const;

    Views _views;
    /// None while the tab is closed.
    std::shared_ptr<GamesTabAssets> _assets;
    /// The pages whose views have not opened yet.
    std::list<GamesTabAssets::PageAssets> _requested;
};

} // namespace quillora::subscription
