/*
 * Runs the search page. Each change or submission of the text leads to UpdateSearchGroups, which
 * arranges the page by the current text: the results, a notice that nothing was found, or neither
 * while the query is too short. Setup must have stored the assets before a valid query can run,
 * and DisposeContent lets go of them.
 */
#include "maker/club/games/search/games_tab_search_view.hpp"

#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/games/main/games_tab_main_view.hpp"
#include "maker/club/games/search/no_search_results_group.hpp"
#include "maker/club/games/search/searched_games_group.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/media/games_tab_assets.hpp"

namespace quillora::subscription {
namespace {

constexpr std::size_t SHORTEST_QUERY = 3;
/// The page's spacing and top padding while it shows no results.
constexpr float PLAIN_GAP = 40;

} // namespace

GamesTabSearchView::GamesTabSearchView(const Definition& definition)
    : GamesTabSubview(definition.rootScrollRect, definition.backButton), GamesTabSearchViewParts(definition) {
    searchedGamesGroup.GameClicked.Subscribe(this, &GamesTabSearchView::GameClick);
    recommendedGamesGroup.GameClicked.Subscribe(this, &GamesTabSearchView::GameClick);
    searchField.ValueChanged.Subscribe(this, &GamesTabSearchView::SearchFieldValueChanged);
    searchField.Submitted.Subscribe(this, &GamesTabSearchView::SearchFieldSubmit);
    SetupScrollRects();
}

void GamesTabSearchView::SetupScrollRects() {
    SetupRootScrollEventTrigger();
    SetupChildScrollEventTrigger(recommendedGamesGroup.ScrollRect());
}

void GamesTabSearchView::Setup(std::shared_ptr<const GamesTabAssets> assets) {
    this->assets = std::move(assets);
    GetNode().SetActive(true);
    GameList recommended = this->assets->GetGamesFromIDs(
        this->assets->GetGameIDsForGroupType(GamesTabGroupType::Recommended, GamesTabAssets::ListLength::Short));
    recommendedGamesGroup.Setup(recommended, HeaderOfGroup(GamesTabGroupType::Recommended));
    searchField.Focus();
    UpdateSearchGroups();
}

bool GamesTabSearchView::SearchStringValid() const {
    const std::string text = searchField.GetText();
    // The length counts UTF-16 units, not bytes or characters: two accented letters that take four
    // bytes in UTF-8 are still too short, while an emoji outside the basic plane counts as two.
    return !IsBlank(text) && ToUtf16(text).size() >= SHORTEST_QUERY;
}

void GamesTabSearchView::SearchFieldValueChanged(const std::string& /*text*/) {
    UpdateSearchGroups();
}

void GamesTabSearchView::SearchFieldSubmit(const std::string& /*text*/) {
    UpdateSearchGroups();
}

bool GamesTabSearchView::GameAssetsValid(const GamesTabGame& game) {
    return !IsBlank(game.title) && !IsBlank(game.large_icon);
}

void GamesTabSearchView::GameClick(BaseGameView& view) {
    GameClicked.Raise(view.Game());
}

void GamesTabSearchView::UpdateSearchGroups() {
    const bool isValid = SearchStringValid();
    GameList results = isValid ? assets->GetSearchedGameResults(searchField.GetText()) : GameList();
    // Filtered before the count is tested, so a search whose games all lack a title or a large
    // icon counts as one without results.
    std::erase_if(results, [](const SharedGame& game) { return !GameAssetsValid(*game); });
    const bool found = !results.empty();

    // Results stay empty without a valid query, so at most one of these two groups is shown.
    searchedGamesGroup.GetNode().SetActive(found);
    noSearchResultsGroup.GetNode().SetActive(isValid && !found);
    recommendedGamesSeparator.SetActive(isValid);
    recommendedGamesVerticalLayout.SetTopPadding(isValid ? recommendedGamesValidStringTopPadding : 0);
    scrollVerticalLayout.SetTopPadding(found ? resultsFoundTopSpacing : PLAIN_GAP);
    // With results the spacing is resultsFoundSpacing, with a valid query that found nothing it is
    // 40, and with no valid query 0.
    scrollVerticalLayout.SetSpacing(found ? resultsFoundSpacing : isValid ? PLAIN_GAP : 0);
    if (found) {
        searchedGamesGroup.Setup(results);
    } else if (isValid) {
        noSearchResultsGroup.Setup(searchField.GetText());
    }
}

void GamesTabSearchView::DisposeContent() {
    recommendedGamesGroup.Dispose();
    searchedGamesGroup.Dispose();
    // A change of the field's text runs UpdateSearchGroups, which reads the assets for a valid
    // query, so they are released last.
    searchField.SetText("");
    assets = nullptr;
}

} // namespace quillora::subscription
