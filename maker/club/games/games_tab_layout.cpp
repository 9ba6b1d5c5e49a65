/*
 * Builds the node tree of the games catalogue: the main view, the more view and the picture
 * carousel in this code, the search and details views through builders of their own. A view's
 * parts are added first and its component last, because the component takes references to those
 * parts. Portrait or landscape is read while the tree is being built, and decides the direction of
 * the main page's head and a few sizes. The order in which nodes are added matters, since a later
 * sibling is drawn over an earlier one.
 */
#include "maker/club/games/games_tab_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/games/carousel/games_tab_image_carousel_view.hpp"
#include "maker/club/games/details/details_layout.hpp"
#include "maker/club/games/games_kit.hpp"
#include "maker/club/games/games_tab.hpp"
#include "maker/club/games/groups/groups_layout.hpp"
#include "maker/club/games/main/game_shortcuts_group.hpp"
#include "maker/club/games/main/games_tab_main_view.hpp"
#include "maker/club/games/main/games_tab_more_view.hpp"
#include "maker/club/games/search/search_layout.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/layout/text_font_size_based_on_aspect_ratio.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using namespace games_kit;
using engine::Node;

constexpr float PILL_HEIGHT = 110;
constexpr float PILL_GAP = 14;

// The four pills divide the row evenly, since each starts from the same width and has the same
// flex. In a row 1000 wide, the three gaps of 14 leave 958, so a pill gets 239.5.
GameShortcutsGroup& AddShortcuts(ui::Parent head) {
    using enum GamesTabGroupType;
    // In landscape the shortcuts stand in one row with the search field and take a share of the
    // spare width. In portrait the head is a column, where they keep their own height instead.
    const float flex = SubscriptionRoot::PortraitMode() ? 0 : 1;
    auto& row = ui::AddRow(head, {.name = "Shortcuts", .size = {10, PILL_HEIGHT}, .flex = flex, .spacing = PILL_GAP});
    std::vector<GamesGroupShortcutButton*> shortcutButtons;
    // This is the order of the pills on screen. The group of type Updated has a place on the main
    // page but no shortcut.
    for (const auto& [type, key] :
         {std::pair(Top, "btn_shortcut_top"), std::pair(New, "btn_shortcut_new"),
          std::pair(Recommended, "btn_shortcut_recommended"), std::pair(All, "btn_shortcut_all")}) {
        const std::string name = fmt::format("{}Shortcut", type);
        auto& pill = ui::AddRow(row, {.name = name,
                                      .sprite = "club/pill_white",
                                      .size = {10, PILL_HEIGHT},
                                      .flex = 1,
                                      .padding = {0, 0, 4, 10},
                                      .spacing = 8});
        ui::AddImage(pill, {.name = "Icon", .sprite = IconOfGroup(type), .size = {48, 48}});
        ui::Text& label = kit::AddLabel(pill, key, {.color = kit::INK, .wraps = false});
        label.GetNode().Add<TMProTextFontSizeBasedOnAspectRatio>(label, 28, 40);
        shortcutButtons.push_back(&pill.GetNode().Add<GamesGroupShortcutButton>(type));
    }
    return row.GetNode().Add<GameShortcutsGroup>(std::move(shortcutButtons));
}

// The field is a picture with a label, not a text input: the button sits on the picture itself,
// and its click is what leads on to the search view.
BasicButton& AddSearchButton(ui::Parent head) {
    auto& field =
        ui::AddImage(head, {.name = "SearchButton", .sprite = "club/search_field", .size = {10, PILL_HEIGHT}});
    ui::AddImage(field, {.name = "Icon", .sprite = "club/search", .anchor = ui::Left, .position = {30, 0}});
    // The left margin of 94 keeps the text clear of the icon placed at 30.
    kit::AddLabel(field, "search_game_text",
                  {.anchor = ui::Fill,
                   .margin = {94, 18, 22, 18},
                   .fontSize = 38,
                   .minFontSize = 22,
                   .color = kit::SOFT_INK,
                   .align = ui::Left,
                   .wraps = false});
    return field.GetNode().Add<BasicButton>();
}

// Collects references to the head's parts and to the groups in one definition, so all of them must
// exist before the view component is added at the end.
GamesTabMainView& BuildMainView(Node& tab) {
    const bool portrait = SubscriptionRoot::PortraitMode();
    Node& view = AddView(tab, "MainView");
    // The scroll view is told not to stack its content, because the page gets its own vertical
    // layout below; two layouts would compete for the same children.
    auto& scroll = ui::AddScrollView(view, {.name = "Scroll", .anchor = ui::Fill, .stacks = false});
    ui::RectTransform& page = scroll.Content();
    // In portrait the search field and the shortcuts stand one above the other, so the head needs
    // two pill heights and the spacing between them: 2 * 110 + 24 = 244. In landscape they share
    // one row of 110. A change to the spacing has to be made in both places.
    auto& head =
        (portrait ? ui::AddColumn : ui::AddRow)(page, {.name = "Head",
                                                       .anchor = ui::TopEdge,
                                                       .size = {0, portrait ? 2 * PILL_HEIGHT + 24 : PILL_HEIGHT},
                                                       .padding = Margins(),
                                                       .spacing = 24,
                                                       .stretches = true});
    BasicButton& search = AddSearchButton(head);
    // In the page's order.
    GameShortcutsGroup& shortcuts = AddShortcuts(head);
    TopGamesGroup& top = AddGamesGroup<TopGamesGroup>(page, MoreButton::With);
    NewGamesGroup& fresh = AddGamesGroup<NewGamesGroup>(page, MoreButton::With);
    NewContentGameGroup& news = AddGamesGroup<NewContentGameGroup>(page);
    RecommendedGamesGroup& recommended = AddGamesGroup<RecommendedGamesGroup>(page, MoreButton::With);
    AllGamesGroup& all = AddGamesGroup<AllGamesGroup>(page, MoreButton::With);
    const GamesTabMainView::Definition definition{{.shortcutsGroup = shortcuts,
                                                   .topGamesGroup = top,
                                                   .newGamesGroup = fresh,
                                                   .recommendedGamesGroup = recommended,
                                                   .newContentGameGroup = news,
                                                   .allGamesGroup = all,
                                                   .searchButtonGroup = search.GetRect(),
                                                   .searchButton = search,
                                                   .wideSearchGroup = 1000,
                                                   .narrowSearchGroup = 315},
                                                  scroll};
    // A group without games hides itself, so the page's height can't be fixed here. The layout is
    // given the page as the rect whose height it keeps up to date.
    page.GetNode().Add<SimpleVerticalLayout>(
        SimpleVerticalLayout::Options{.spacing = 20, .topPadding = 36, .botPadding = 90, .updateHeight = {page}});
    return view.Add<GamesTabMainView>(definition);
}

GamesTabMoreView& BuildMoreView(Node& tab) {
    Node& view = AddView(tab, "MoreView");
    // The margin keeps the list out from under the bar, which is added next.
    auto& scroll = ui::AddScrollView(view, {.name = "Scroll", .anchor = ui::Fill, .margin = {0, BAR_HEIGHT, 0, 0}});
    const Bar bar = AddBar(view);
    // Initialisers in braces run in the order written, so the icon holder enters the bar's row
    // before the heading does. Swapping the two fields would swap them on screen.
    return view.Add<GamesTabMoreView>(GamesTabMoreView::Definition{
        .scrollRect = scroll,
        .gridLayoutGroup = ui::AddGrid(scroll.Content(), {.padding = Margins(48, 110), .spacing = {CARD_GAP, 40}}),
        .iconViewHolder = ui::AddRect(bar.row, {.name = "IconHolder", .size = {84, 84}}),
        .backButton = bar.backButton,
        .header = AddHeading(bar.row)});
}

// The carousel receives this function as its prefab and calls it for its slides. The plate is
// added before the picture, so that it lies behind it.
ImageCarouselChildView& BuildCarouselPicture(Node& holder) {
    Node& root = ui::AddRect(holder, {.name = "Slide", .anchor = ui::Left.Centered()}).GetNode();
    AddPlate(root);
    return root.Add<ImageCarouselChildView>(AddPicture(root, {.name = "Picture", .anchor = ui::Fill}, 36));
}

GamesTabImageCarouselView& BuildCarousel(Node& tab) {
    auto& shade = ui::AddImage(tab, {.name = "Carousel", .anchor = ui::Fill, .color = kit::SHADE.WithAlpha(0.94F)});
    // Cuts off slides that reach beyond the carousel's edges.
    shade.GetNode().Add<ui::Mask>();
    // Added before the close button, which therefore lies on top and still gets its taps. The
    // holder of the slides has no width at first and its left edge in the middle of this area, so
    // a slide at offset zero is centred.
    auto& swipeArea = ui::AddTouchArea(shade, {.name = "SwipeArea", .anchor = ui::Fill});
    return shade.GetNode().Add<GamesTabImageCarouselView>(GamesTabImageCarouselView::Definition{
        .closeButton =
            ui::AddImage(
                shade,
                {.name = "Close", .sprite = "club/close", .anchor = ui::TopRight.Centered(), .position = {-90, -90}})
                .GetNode()
                .Add<BasicButton>(),
        .childViewPrefab = BuildCarouselPicture,
        .dynamicContainer = swipeArea.GetRect(),
        .contentHolder =
            ui::AddRect(swipeArea, {.name = "Slides", .anchor = ui::Center.WithPivot({0, 0.5F}), .size = {0, 680}}),
        .swipeDetector = swipeArea.GetNode().Add<SwipeDetector>(),
        .horizontalPadding = SubscriptionRoot::PortraitMode() ? 130.0F : 170.0F});
}

} // namespace

// The braces matter: they make the builders run from left to right, which arguments in parentheses
// would not guarantee. The carousel thus comes last and covers the details view whose screenshots
// it shows.
void BuildGamesTab(Node& tab) {
    // Each view lies over those before it.
    tab.Add<GamesTab>(GamesTab::Views{BuildMainView(tab), BuildMoreView(tab), BuildSearchView(tab),
                                      BuildDetailsView(tab), BuildCarousel(tab)});
}

} // namespace quillora::subscription
