#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/games/games_tab_view.hpp"

namespace quillora::subscription {

class BaseGameView;
class BaseGamesGroup;
class GamesTabAssets;
class NoSearchResultsGroup;
class SearchedGamesGroup;
class SimpleVerticalLayout;

/// What the layout sets on a `GamesTabSearchView`.
struct GamesTabSearchViewParts {
    SimpleVerticalLayout& scrollVerticalLayout;
    BasicButton& backButton;
    engine::ui::TextField& searchField;
    SearchedGamesGroup& searchedGamesGroup;
    NoSearchResultsGroup& noSearchResultsGroup;
    BaseGamesGroup& recommendedGamesGroup;
    SimpleVerticalLayout& recommendedGamesVerticalLayout;
    engine::Node& recommendedGamesSeparator;
    float resultsFoundSpacing = 80;
    float resultsFoundTopSpacing = 60;
    float recommendedGamesValidStringTopPadding = 40;
};

/// The same, with the page that the view shares with the other pages.
struct GamesTabSearchViewDefinition : GamesTabSearchViewParts {
    engine::ui::ScrollView& rootScrollRect;
};

/// Searches the catalogue at every keystroke, with recommended games below the results.
class GamesTabSearchView final : public GamesTabSubview, public GamesTabSearchViewParts {
public:
    using Definition = GamesTabSearchViewDefinition;

    explicit GamesTabSearchView(const Definition& definition);

    void Setup(std::shared_ptr<const GamesTabAssets> assets);
    /// Three characters at least, as typed, and not only white space.
    bool SearchStringValid() const;
    void UpdateSearchGroups();
    void SearchFieldValueChanged(const std::string& text);
    void SearchFieldSubmit(const std::string& text);
    /// A result needs a title and an icon.
    static bool GameAssetsValid(const GamesTabGame& game);
    void GameClick(BaseGameView& view);

private:
    void SetupScrollRects();
    void DisposeContent() override;

    std::shared_ptr<const GamesTabAssets> assets;
};

} // namespace quillora::subscription
