/*
 * Builds the groups of the Games tab and the cards in them as trees of nodes. PrefabOf pairs a
 * group's type with a card size and a builder function; AddGamesGroup sizes the group by that
 * card, adds a header and a scrolling row, and hands them to the group's component in a
 * Definition. A card builder receives a root rectangle, hangs a pressable face under it, fills the
 * face and puts the view component on the root.
 */
#include "maker/club/games/groups/groups_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/games/games_kit.hpp"
#include "maker/club/style/club_kit.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using namespace games_kit;
using engine::Node;

constexpr float HEADER_HEIGHT = 116;
/// Above and below a row's cards, for their rims and shadows.
constexpr float ROW_PADDING = 18;
constexpr float CORNER = 36;
// Shared by the picture's holder, the band, the badge on it and the card sizes in PrefabOf: a Top
// card is 360 + 132 = 492 high, which leaves 360 for the picture.
constexpr float BAND_HEIGHT = 132;

/// The part of a card that shrinks under the finger.
BasicButton& AddFace(ui::RectTransform& root) {
    Node& face = ui::AddRect(root, {.name = "Face", .anchor = ui::Fill}).GetNode();
    AddPlate(face);
    // The press effect scales this child to 96 percent while the root keeps its own size, so the
    // neighbours in a row do not move.
    return face.Add<BasicButton>(face.Add<ClickScaleAnimation>(face, engine::Vec3(0.96F, 0.96F, 1), 0.15F));
}

GameBadge AddBadgeTexts(ui::Image& icon, ui::Parent area, ui::Anchor align, engine::Color ink, engine::Color softInk) {
    return {icon,
            AddPlainText(area, {.name = "Title",
                                .anchor = {{0, 0.46F}, {1, 1}},
                                .fontSize = 36,
                                .minFontSize = 22,
                                .color = ink,
                                .align = align}),
            AddPlainText(area, {.name = "Subtitle",
                                .anchor = {{0, 0}, {1, 0.46F}},
                                .fontSize = 28,
                                .minFontSize = 18,
                                .color = softInk,
                                .align = align,
                                .weight = engine::FontWeight::Medium})};
}

/// The icon and beside it the texts, along the bottom of a card.
GameBadge AddBadgeBand(ui::Parent face, float height, engine::Color ink = kit::INK,
                       engine::Color softInk = kit::SOFT_INK) {
    // This leaves 16 above and below the icon. At a height of 132 the icon is 100 wide and spans
    // 16 to 116, and the texts start at 136; the gap of 20 is the same at every height.
    const float side = height - 32;
    auto& band = ui::AddRect(face, {.name = "Badge", .anchor = ui::BottomEdge, .size = {0, height}});
    auto& icon = AddPicture(band, {.name = "Icon", .anchor = ui::Left, .position = {16, 0}, .size = {side, side}}, 24);
    auto& texts = ui::AddRect(band, {.anchor = ui::FullWidth, .size = {0, 92}, .margin = {height + 4, 0, 16, 0}});
    return AddBadgeTexts(icon, texts, ui::Left, ink, softInk);
}

/// The picture fills the card above the band, inside its holder. The mask covers the whole card, so only the upper
/// corners are round.
struct CardPicture {
    Node& frame;
    ui::RectTransform& imageHolder;
    ui::Image& image;
};

CardPicture AddCardPicture(ui::Parent face) {
    ui::Image& image = AddPicture(face, {.name = "Picture", .anchor = ui::Fill}, CORNER);
    Node& frame = *image.GetNode().Parent();
    auto& holder = ui::AddRect(frame, {.name = "ImageHolder", .anchor = ui::Fill});
    holder.SetOffsets({0, BAND_HEIGHT}, {0, 0});
    // The holder goes between the masking frame and the image. Keeping the local values lets the
    // image, set to fill its parent, fill the holder instead of the whole frame.
    image.GetNode().SetParent(holder.GetNode(), engine::Keep::Local);
    return {frame, holder, image};
}

ui::Image& AddBandBackground(const CardPicture& picture, engine::Color color) {
    // The band goes into the masked frame rather than onto the face, so the card's lower corners
    // are rounded too.
    return ui::AddImage(picture.frame,
                        {.name = "Band", .anchor = ui::BottomEdge, .size = {0, BAND_HEIGHT}, .color = color});
}

BaseGameView& BuildIconCard(ui::RectTransform& root) {
    BasicButton& face = AddFace(root);
    // The root must have its card size by now, as the icon is measured from it: a width of 284
    // gives a side of 252. With the 16 above it the icon ends at 268, and the texts begin at 378 -
    // 14 - 88 = 276.
    const float side = root.Width() - 32;
    auto& icon = AddPicture(face, {.name = "Icon", .anchor = ui::Top, .position = {0, -16}, .size = {side, side}}, 28);
    auto& texts =
        ui::AddRect(face, {.anchor = ui::BottomEdge, .position = {0, 14}, .size = {0, 88}, .margin = {14, 0}});
    return root.GetNode().Add<StandardGameView>(face, AddBadgeTexts(icon, texts, ui::Center, kit::INK, kit::SOFT_INK));
}

BaseGameView& BuildListCard(ui::RectTransform& root) {
    BasicButton& face = AddFace(root);
    return root.GetNode().Add<StandardGameView>(face, AddBadgeBand(face, root.Height()));
}

// View needs a constructor that takes the face, the badge, the holder and the image, in that
// order. The news card takes more and so has its own builder.
template <class View>
BaseGameView& BuildPictureCard(ui::RectTransform& root) {
    BasicButton& face = AddFace(root);
    const CardPicture picture = AddCardPicture(face);
    AddBandBackground(picture, engine::colors::WHITE);
    return root.GetNode().Add<View>(face, AddBadgeBand(face, BAND_HEIGHT), picture.imageHolder, picture.image);
}

BaseGameView& BuildNewsCard(ui::RectTransform& root) {
    BasicButton& face = AddFace(root);
    const CardPicture picture = AddCardPicture(face);
    auto& note = ui::AddColumn(picture.image, {.name = "Note",
                                               .sprite = ui::RoundedBox(26),
                                               .anchor = ui::Left,
                                               .position = {24, 0},
                                               .size = {330, 0},
                                               .color = engine::colors::WHITE.WithAlpha(0.92F),
                                               .padding = {24, 20},
                                               .spacing = 6,
                                               .stretches = true});
    // Braced initialisers run from left to right, so the title enters the column before the
    // description.
    const NewContentGameView::News news{
        AddPlainText(note, {.name = "NewsTitle", .fontSize = 38, .color = kit::INK, .align = ui::Left}),
        AddPlainText(note,
                     {.fontSize = 28, .color = kit::INK, .align = ui::Left, .weight = engine::FontWeight::Medium}),
        AddBandBackground(picture, kit::ACCENT)};
    const GameBadge badge = AddBadgeBand(face, BAND_HEIGHT, engine::colors::WHITE, engine::colors::WHITE);
    // NewContentGameView reads the band's colour as it is constructed and keeps it as the fallback
    // for a game without a valid accent colour, so the band must have its colour before this line.
    return root.GetNode().Add<NewContentGameView>(face, badge, picture.imageHolder, picture.image, news);
}

GameViewPrefab PrefabOf(GamesTabGroupType type) {
    switch (type) {
    case GamesTabGroupType::Top: return {{640, 360 + BAND_HEIGHT}, BuildPictureCard<TopGameView>};
    case GamesTabGroupType::New: return {{440, 330 + BAND_HEIGHT}, BuildPictureCard<NewGameView>};
    case GamesTabGroupType::Updated: return {{760, 380 + BAND_HEIGHT}, BuildNewsCard};
    case GamesTabGroupType::Recommended: return {{284, 378}, BuildIconCard};
    default: return ListCardPrefab();
    }
}

BasicButton& AddMoreButton(ui::Parent row) {
    return AddPill(row, "btn_view_more", {.name = "More", .sprite = "club/pill_white", .size = {260, 92}}, kit::ACCENT);
}

} // namespace

GameViewPrefab ListCardPrefab() {
    return {{472, 170}, BuildListCard};
}

BaseGamesGroup& AddGamesGroup(ui::Parent parent, GamesTabGroupType type, MoreButton more) {
    const GameViewPrefab prefab = PrefabOf(type);
    const bool isGrid = type == GamesTabGroupType::All;
    const ui::Edges padding = Margins(ROW_PADDING, ROW_PADDING);
    const std::string name = fmt::format("{}Group", type);
    // For Top this is 116 + 492 + 36 = 644, the 36 being ROW_PADDING above and below.
    const float height = HEADER_HEIGHT + prefab.size.y + padding.Total().y;
    Node& root = ui::AddRect(parent, {.name = name, .anchor = ui::TopEdge, .size = {0, height}}).GetNode();

    auto& head = ui::AddRow(
        root, {.name = "Head", .anchor = ui::TopEdge, .size = {0, HEADER_HEIGHT}, .padding = Margins(), .spacing = 18});
    ui::AddImage(head, {.name = "Icon", .sprite = IconOfGroup(type)});
    // The row starts below the header. Its own stacking is off for the All group, because the grid
    // added to its content further down places the cards there.
    auto& row = ui::AddScrollView(root, {.name = "Row",
                                         .anchor = ui::Fill,
                                         .margin = {0, HEADER_HEIGHT, 0, 0},
                                         .horizontal = true,
                                         .vertical = false,
                                         .stacks = !isGrid,
                                         .padding = padding,
                                         .spacing = CARD_GAP,
                                         .stretches = false});
    // The initialisers run in order, so the heading enters the header before the button. Without a
    // button the definition holds a null pointer.
    const BaseGamesGroup::Definition definition{.type = type,
                                                .scrollRect = row,
                                                .header = &AddHeading(head),
                                                .moreGamesButton =
                                                    more == MoreButton::With ? &AddMoreButton(head) : nullptr,
                                                .gameViewPrefab = prefab,
                                                .iconViewPrefab = {IconOfGroup(type)}};
    // The component made here must be the class whose TYPE is this type: the AddGamesGroup
    // template casts the result by reference, and a mismatch would throw std::bad_cast.
    switch (type) {
    case GamesTabGroupType::Top: return root.Add<TopGamesGroup>(definition);
    case GamesTabGroupType::New: return root.Add<NewGamesGroup>(definition);
    case GamesTabGroupType::Recommended: return root.Add<RecommendedGamesGroup>(definition);
    case GamesTabGroupType::Updated: return root.Add<NewContentGameGroup>(definition);
    default: break;
    }
    auto& grid = row.Content().GetNode().Add<ui::GridLayout>(prefab.size, engine::Vec2(CARD_GAP), 0, 2);
    grid.SetPadding(padding);
    grid.GetNode().Add<ui::SizeFitter>(true, false);
    return root.Add<AllGamesGroup>(definition, grid);
}

} // namespace quillora::subscription
