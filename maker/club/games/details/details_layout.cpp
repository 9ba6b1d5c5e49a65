/*
 * Builds the node tree of a game's details page, a scrolling column of sections below a fixed bar.
 * A section's function adds its nodes to the page, puts a component on the section's node and
 * returns it, and BuildDetailsView collects these references in the definition of the whole view.
 * No game's data is used here, only the places for it. The order of the calls matters, since it
 * decides the order of the nodes.
 */
#include "maker/club/games/details/details_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/feedback/image_gradient_loading_animation.hpp"
#include "maker/club/games/details/details_view_download_group.hpp"
#include "maker/club/games/details/details_view_new_content_group.hpp"
#include "maker/club/games/details/details_view_screenshot_group.hpp"
#include "maker/club/games/games_kit.hpp"
#include "maker/club/games/groups/groups_layout.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/style/club_kit.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using namespace games_kit;
using engine::Node;

// Shared by the row, its cards and their gleam, so that they change together.
constexpr float SCREENSHOT_HEIGHT = 340;
// Multiplied by a height to give a size: at 460 the picture is 920 by 460.
constexpr engine::Vec2 NEWS_PICTURE_SHAPE{2, 1};

// Starts without a text; it is filled later through the reference returned.
ui::Text& AddParagraph(ui::Parent column, std::string_view name, float fontSize, engine::Color color) {
    return AddPlainText(
        column,
        {.name = name, .fontSize = fontSize, .color = color, .align = ui::Left, .weight = engine::FontWeight::Medium});
}

ui::Text& AddTitle(ui::Parent column, float fontSize) {
    return AddPlainText(column, {.name = "Title", .fontSize = fontSize, .color = kit::INK, .align = ui::Left});
}

// The button sits in a row of its own because the columns that hold it stretch their children,
// which would override its width of 360. The row also keeps 14 free above it.
BasicButton& AddStoreButton(ui::Parent column, std::string_view name, std::string_view key) {
    auto& holder = ui::AddRow(column, {.padding = {0, 14, 0, 0}, .align = ui::Left});
    return AddPill(holder, key, {.name = name, .sprite = "club/pill_purple", .size = {360, 110}});
}

DetailsViewDownloadGroup& AddDownloadGroup(ui::Parent page) {
    // The outer column carries the page's margins and the component, the inner one the plate, so
    // the plate ends where the margins begin.
    auto& block = ui::AddColumn(page, {.name = "DownloadGroup", .padding = Margins(), .stretches = true});
    auto& card = ui::AddColumn(block, {.padding = 32, .spacing = 24, .stretches = true});
    AddPlate(card);
    auto& head = ui::AddRow(card, {.spacing = 36});
    ui::Image& icon = AddPicture(head, {.name = "Icon", .size = {270, 270}}, 56);
    // Starts at a width of 10 and grows into what the icon and the gap leave of the row, so the
    // width does not depend on how long the texts are.
    auto& texts = ui::AddColumn(head, {.size = {10, 0}, .flex = 1, .spacing = 4, .stretches = true});
    // Initialisers in braces run from left to right, so the title is added above the subtitle. As
    // arguments in parentheses the two calls could run in either order.
    const GameBadge badge{icon, AddTitle(texts, 62), AddParagraph(texts, "Subtitle", 38, kit::SOFT_INK)};
    BasicButton& download = AddStoreButton(texts, "Download", "btn_download");
    return block.GetNode().Add<DetailsViewDownloadGroup>(badge, AddParagraph(card, "Description", 36, kit::INK),
                                                         download);
}

// The root keeps the card's place in the row and holds the view. The face inside it carries the
// button and the click animation, so that it can change its scale without moving the neighbouring
// cards.
GameScreenshotView& BuildScreenshotView(Node& row) {
    Node& root = ui::AddRect(row, {.name = "Screenshot", .size = {0, SCREENSHOT_HEIGHT}}).GetNode();
    Node& face = ui::AddRect(root, {.name = "Face", .anchor = ui::Fill}).GetNode();
    AddPlate(face);
    ui::Image& image = AddPicture(face, {.name = "Picture", .anchor = ui::Fill}, 36);
    // Placed beside the picture, under the same parent, and not inside it, so that hiding the
    // picture does not hide the sign that it is loading.
    Node& waiting = ui::AddRect(*image.GetNode().Parent(), {.name = "Waiting", .anchor = ui::Fill}).GetNode();
    ui::AddImage(waiting, {.name = "Icon", .sprite = "club/icon_games", .size = {120, 120}});
    auto& gleam = ui::AddImage(waiting, {.name = "Gleam", .sprite = "club/gleam", .size = {240, SCREENSHOT_HEIGHT}});
    // Sits on the node that is handed to the view as its loading animation, so the icon, the gleam
    // and their movement are switched as one.
    waiting.Add<ImageGradientLoadingAnimation>(gleam.GetRect(), 1.0F, 0.3F);
    BasicButton& button = face.Add<BasicButton>();
    return root.Add<GameScreenshotView>(
        GameScreenshotView::Definition{.image = image,
                                       .button = button,
                                       .clickScaleAnimation = face.Get<ClickScaleAnimation>(),
                                       .loadingAnimation = waiting});
}

DetailsViewScreenshotGroup& AddScreenshotGroup(ui::Parent page) {
    // The row is as high as a card, so it keeps its room above and below in the page's spacing.
    const ui::Edges padding = Margins(0, 0);
    auto& row = ui::AddScrollView(page, {.name = "ScreenshotGroup",
                                         .size = {0, SCREENSHOT_HEIGHT},
                                         .horizontal = true,
                                         .vertical = false,
                                         .padding = padding,
                                         .spacing = CARD_GAP,
                                         .stretches = false});
    // No card is built here: the group receives the builder itself, along with the height of the
    // cards.
    return row.GetNode().Add<DetailsViewScreenshotGroup>(
        row, GameScreenshotViewPrefab{SCREENSHOT_HEIGHT, BuildScreenshotView});
}

DetailsViewNewContentGroup& AddNewContentGroup(ui::Parent page) {
    // Read once, while building, so the arrangement below stays as it was made when the screen is
    // turned later.
    const bool portrait = SubscriptionRoot::PortraitMode();
    auto& block =
        ui::AddColumn(page, {.name = "NewContentGroup", .padding = Margins(), .spacing = 30, .stretches = true});
    auto& head = ui::AddRow(block, {.spacing = 18});
    ui::AddImage(head, {.name = "Icon", .sprite = IconOfGroup(GamesTabGroupType::Updated)});
    // Portrait puts the picture above the texts, landscape beside them. Only the column stretches
    // its children; in a row that would change the picture's height.
    auto& card = (portrait ? ui::AddColumn : ui::AddRow)(block, {.padding = 32, .spacing = 32, .stretches = portrait});
    AddPlate(card);
    const float height = portrait ? 460 : SubscriptionRoot::GetDynamicSize(240, 440);
    ui::Image& image = AddPicture(card, {.name = "Picture", .size = NEWS_PICTURE_SHAPE * height}, 28);
    // Flex works along the card's direction. In a row it gives the texts the width that the
    // picture leaves, while in a column it would act on their height, so portrait sets it to 0.
    auto& texts =
        ui::AddColumn(card, {.size = {10, 0}, .flex = portrait ? 0.0F : 1.0F, .spacing = 8, .stretches = true});
    // The calls run in the order written: the heading lands after the icon in the head, and the
    // title, the body and the button follow one another in the column of texts.
    return block.GetNode().Add<DetailsViewNewContentGroup>(
        DetailsViewNewContentGroup::Definition{.groupHeader = AddHeading(head),
                                               .image = image,
                                               .eventHeader = AddTitle(texts, 46),
                                               .eventBody = AddParagraph(texts, "Body", 34, kit::INK),
                                               .tryNowButton = AddStoreButton(texts, "TryNow", "btn_try_now")});
}

} // namespace

GamesTabDetailsView& BuildDetailsView(Node& tab) {
    Node& view = AddView(tab, "DetailsView");
    // The margin keeps the top free for the bar, which is a child of the view and not of the
    // content, and so does not scroll away.
    auto& scroll = ui::AddScrollView(view, {.name = "Scroll",
                                            .anchor = ui::Fill,
                                            .margin = {0, BAR_HEIGHT, 0, 0},
                                            .padding = {0, 40, 0, 90},
                                            .spacing = 26});
    const Bar bar = AddBar(view);
    kit::AddLabel(bar.row, "games_upper_text", {.fontSize = 56, .color = kit::INK});
    // These calls run from top to bottom and each adds its section to the page, so their order is
    // the order on the screen. Designated initialisers have to follow the order of the members, so
    // moving a section means changing the definition too, or building the sections beforehand.
    return view.Add<GamesTabDetailsView>(GamesTabDetailsView::Definition{
        {.backButton = bar.backButton,
         .downloadGroup = AddDownloadGroup(scroll.Content()),
         .screenshotGroup = AddScreenshotGroup(scroll.Content()),
         .newContentGroup = AddNewContentGroup(scroll.Content()),
         .recommendedGamesGroup = AddGamesGroup(scroll.Content(), GamesTabGroupType::Recommended)},
        scroll});
}

} // namespace quillora::subscription
