#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/games/games_tab_view.hpp"
#include "maker/club/games/nested_scrolling.hpp"

namespace quillora::subscription {

class BaseGamesGroup;
class GamesTabAssets;
class NoSearchResultsGroup;
class SearchedGamesGroup;
class SimpleVerticalLayout;

/// Searches the catalogue at every keystroke, with recommended games below the results.
class GamesTabSearchView final : public GamesTabSubview {
public:
    struct Definition {
        engine::ui::ScrollView& rootScrollRect;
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

    explicit GamesTabSearchView(const Definition& definition);

    void Setup(std::shared_ptr<const GamesTabAssets> assets);

private:
    bool SearchStringValid() const;
    void UpdateSearchGroups();
    void DisposeContent() override;

    Definition _parts;
    NestedScrolling _scrolling;
    std::shared_ptr<const GamesTabAssets> _assets;
};

} // namespace quillora::subscription
