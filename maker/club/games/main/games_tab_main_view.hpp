#pragma once

#include "engine/tween/tween.hpp"
#include "maker/club/games/games_tab_view.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

class AllGamesGroup;
class BaseGameView;
class BaseGamesGroup;
class GameShortcutsGroup;
class GamesTabAssets;
class NewContentGameGroup;
class NewGamesGroup;
class RecommendedGamesGroup;
class TopGamesGroup;

/// What the layout sets on a `GamesTabMainView`.
struct GamesTabMainViewParts {
    GameShortcutsGroup& shortcutsGroup;
    TopGamesGroup& topGamesGroup;
    NewGamesGroup& newGamesGroup;
    RecommendedGamesGroup& recommendedGamesGroup;
    NewContentGameGroup& newContentGameGroup;
    AllGamesGroup& allGamesGroup;
    engine::ui::RectTransform& searchButtonGroup;
    BasicButton& searchButton;
    /// In landscape, at the widest and the narrowest aspect.
    float wideSearchGroup = 0;
    float narrowSearchGroup = 0;
};

/// The same, with the page that the view shares with the other pages.
struct GamesTabMainViewDefinition : GamesTabMainViewParts {
    engine::ui::ScrollView& rootScrollRect;
};

/// The Games tab's first page: shortcuts, a search button and the groups.
class GamesTabMainView final : public GamesTabView, public GamesTabMainViewParts {
public:
    using Definition = GamesTabMainViewDefinition;

    engine::Event<BaseGamesGroup&> MoreGamesButtonClicked;
    engine::Event<> SearchButtonClicked;

    explicit GamesTabMainView(const Definition& definition);

    void Setup(const GamesTabAssets& assets);
    void Dispose();
    /// Scrolls to the group of that type.
    void ShortcutClicked(GamesTabGroupType type);
    /// Scrolls so that the element lands a little below the top of the page.
    void TryInitiateScrollToPosAnimation(float elementPos);
    void TryCancelScrollToAnimation() override { scrollToPosAnimID.Kill(); }
    void MoreGamesButtonClick(BaseGamesGroup& group);
    void GameClick(BaseGameView& view);
    void SearchButtonClick(BasicButton& button);

    void OnActivate() override;

private:
    void SetupScrollRects();

    /// All, new content, new, top and recommended.
    std::vector<BaseGamesGroup*> groups;
    engine::Tween scrollToPosAnimID;
    engine::ui::RectTransform& scrollableContentParent;
};

/// In the current language.
std::string HeaderOfGroup(GamesTabGroupType type);

} // namespace quillora::subscription
