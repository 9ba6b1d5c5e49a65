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
    : GamesTabSubview(definition.rootScrollRect, definition.backButton), _parts(definition) {
    _parts.searchedGamesGroup.GameClicked.Subscribe(this, &GamesTabSearchView::GameClick);
    _parts.recommendedGamesGroup.GameClicked.Subscribe(this, &GamesTabSearchView::GameClick);
    _parts.searchField.ValueChanged.Subscribe(this, &GamesTabSearchView::SearchFieldValueChanged);
    _parts.searchField.Submitted.Subscribe(this, &GamesTabSearchView::SearchFieldSubmit);
    SetupScrollRects();
}

void GamesTabSearchView::SetupScrollRects() {
    SetupRootScrollEventTrigger();
    SetupChildScrollEventTrigger(_parts.recommendedGamesGroup.ScrollRect());
}

void GamesTabSearchView::Setup(std::shared_ptr<const GamesTabAssets> assets) {
    this->assets = std::move(assets);
    GetNode().SetActive(true);
    _parts.recommendedGamesGroup.Setup(this->assets->GetGamesFromIDs(this->assets->GetGameIDsForGroupType(
                                           GamesTabGroupType::Recommended, GamesTabAssets::ListLength::Short)),
                                       HeaderOfGroup(GamesTabGroupType::Recommended));
    _parts.searchField.Focus();
    UpdateSearchGroups();
}

bool GamesTabSearchView::SearchStringValid() const {
    const std::string text = _parts.searchField.GetText();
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
    GameList results = isValid ? assets->GetSearchedGameResults(_parts.searchField.GetText()) : GameList();
    std::erase_if(results, [](const SharedGame& game) { return !GameAssetsValid(*game); });
    const bool found = !results.empty();

    _parts.searchedGamesGroup.GetNode().SetActive(found);
    _parts.noSearchResultsGroup.GetNode().SetActive(isValid && !found);
    _parts.recommendedGamesSeparator.SetActive(isValid);
    _parts.recommendedGamesVerticalLayout.SetTopPadding(isValid ? _parts.recommendedGamesValidStringTopPadding : 0);
    _parts.scrollVerticalLayout.SetTopPadding(found ? _parts.resultsFoundTopSpacing : PLAIN_GAP);
    _parts.scrollVerticalLayout.SetSpacing(found ? _parts.resultsFoundSpacing : isValid ? PLAIN_GAP : 0);
    if (found) {
        _parts.searchedGamesGroup.Setup(results);
    } else if (isValid) {
        _parts.noSearchResultsGroup.Setup(_parts.searchField.GetText());
    }
}

void GamesTabSearchView::DisposeContent() {
    _parts.recommendedGamesGroup.Dispose();
    _parts.searchedGamesGroup.Dispose();
    _parts.searchField.SetText("");
    assets = nullptr;
}

} // namespace quillora::subscription
