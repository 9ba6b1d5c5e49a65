/*
 * Builds the node tree of the search page and hands its parts to a `GamesTabSearchView`. A bar
 * holds the back button and the search field; under it, a scroll view holds the results grid, the
 * no-results row and the recommended games. The helpers add one piece each and return the
 * component that later code drives. No query is handled here: the cards and the quoted query
 * arrive when the groups' `Setup` methods run.
 */
#include "maker/club/games/search/search_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/games/games_kit.hpp"
#include "maker/club/games/groups/groups_layout.hpp"
#include "maker/club/games/search/no_search_results_group.hpp"
#include "maker/club/games/search/searched_games_group.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using namespace games_kit;
using engine::Node;

constexpr std::size_t LONGEST_QUERY = 60;

ui::TextField& AddSearchField(ui::Parent bar) {
    const std::string placeholder = Translate("search_game_text");
    // The padding of 104 leaves room for the icon, which is anchored 30 in from the left. The
    // flexible width takes what the bar has to spare.
    auto& field = ui::AddTextField(bar, {.name = "SearchField",
                                         .sprite = "club/search_field",
                                         .placeholder = placeholder,
                                         .size = {10, 110},
                                         .flex = 1,
                                         .fontSize = 42,
                                         .textColor = kit::INK,
                                         .padding = {104, 0, 40, 0},
                                         .characterLimit = LONGEST_QUERY});
    ui::AddImage(field, {.name = "Icon", .sprite = "club/search", .anchor = ui::Left, .position = {30, 0}});
    return field;
}

SearchedGamesGroup& AddResults(ui::Parent page) {
    // Two rectangles are needed: the page places the outer one, while the inner grid grows with
    // its cards. `SearchedGamesGroup::OnUpdate` copies the grid's height to the outer one.
    auto& root = ui::AddRect(page, {.name = "Results", .anchor = ui::TopEdge});
    // No cell size is given, as `SearchedGamesGroup::Setup` takes it from the first card.
    auto& grid = ui::AddGrid(root, {.name = "Cards",
                                    .anchor = ui::TopEdge,
                                    .padding = Margins(),
                                    .spacing = engine::Vec2(CARD_GAP),
                                    .align = ui::TopLeft});
    grid.GetNode().Add<ui::SizeFitter>(false, true);
    return root.GetNode().Add<SearchedGamesGroup>(SearchedGamesGroup::Definition{
        .contentHolder = grid.GetRect(), .gridLayoutGroup = grid, .gameViewPrefab = ListCardPrefab()});
}

NoSearchResultsGroup& AddNoResults(ui::Parent page) {
    auto& row = ui::AddRow(
        page, {.name = "NoResults", .anchor = ui::TopEdge, .size = {0, 230}, .padding = Margins(), .spacing = 30});
    ui::AddImage(row, {.sprite = "club/not_found"});
    auto& texts = ui::AddColumn(row, {.size = {10, 0}, .flex = 1, .spacing = 8, .stretches = true});
    // The label starts without text; `NoSearchResultsGroup::Setup` writes it for each query. The
    // line below it is a fixed translation.
    auto& label = AddPlainText(
        texts, {.size = {0, 70}, .fontSize = 50, .minFontSize = 24, .color = kit::INK, .align = ui::BottomLeft});
    kit::AddLabel(texts, "no_results_lower_text",
                  {.fontSize = 36, .color = kit::SOFT_INK, .align = ui::Left, .weight = engine::FontWeight::Medium});
    return row.GetNode().Add<NoSearchResultsGroup>(label);
}

SimpleVerticalLayout& Stack(ui::RectTransform& column, float botPadding) {
    // The column both carries the layout and is the rectangle whose height the layout updates, so
    // a block stacked in this way takes up its real height in the page around it.
    return column.GetNode().Add<SimpleVerticalLayout>(
        SimpleVerticalLayout::Options{.botPadding = botPadding, .updateHeight = {column}});
}

} // namespace

GamesTabSearchView& BuildSearchView(Node& tab) {
    Node& view = AddView(tab, "SearchView");
    // Its own stacking is off because `Stack` gives the content a `SimpleVerticalLayout` below.
    // The top margin of `BAR_HEIGHT` keeps the page clear of the bar.
    auto& scroll = ui::AddScrollView(
        view, {.name = "Scroll", .anchor = ui::Fill, .margin = {0, BAR_HEIGHT, 0, 0}, .stacks = false});
    const Bar bar = AddBar(view);
    // The blocks are added in the order in which they stand on the page, from the top down.
    SearchedGamesGroup& results = AddResults(scroll.Content());
    NoSearchResultsGroup& noResults = AddNoResults(scroll.Content());

    auto& recommended = ui::AddRect(scroll.Content(), {.name = "Recommended", .anchor = ui::TopEdge});
    BaseGamesGroup& group = AddGamesGroup<RecommendedGamesGroup>(recommended);
    // It hangs from the group, as the block stacks all of its own children.
    auto& separator = ui::AddImage(group, {.name = "Separator",
                                           .sprite = ui::RoundedBox(3),
                                           .anchor = ui::TopEdge,
                                           .position = {0, 40},
                                           .size = {0, 6},
                                           .margin = Margins(),
                                           .color = kit::INK.WithAlpha(0.14F)});
    // The initializers must keep the order of the fields in `GamesTabSearchViewParts`, and they
    // run in that order, so the search field joins the bar only here. The spacings left out keep
    // their defaults, and the last value, `scroll`, fills `rootScrollRect`.
    return view.Add<GamesTabSearchView>(
        GamesTabSearchView::Definition{{.scrollVerticalLayout = Stack(scroll.Content(), 90),
                                        .backButton = bar.backButton,
                                        .searchField = AddSearchField(bar.row),
                                        .searchedGamesGroup = results,
                                        .noSearchResultsGroup = noResults,
                                        .recommendedGamesGroup = group,
                                        .recommendedGamesVerticalLayout = Stack(recommended, 0),
                                        .recommendedGamesSeparator = separator.GetNode()},
                                       scroll});
}

} // namespace quillora::subscription
