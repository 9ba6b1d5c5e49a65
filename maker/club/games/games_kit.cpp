/*
 * Builds the pieces that the Games tab's pages share, by adding nodes under a parent that the
 * caller gives. Where a piece is made of several nodes, the caller gets back the part it goes on
 * to use: AddPicture returns the inner image, AddPill the button. No state is kept here between
 * calls.
 */
#include "maker/club/games/games_kit.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/style/club_kit.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription::games_kit {
namespace {

namespace ui = engine::ui;

constexpr engine::Color EMPTY_PICTURE = engine::Color::Hex(0xe2d8f8);

} // namespace

// Only the top and bottom vary: Margins(20, 30) gives {48, 20, 48, 30}.
ui::Edges Margins(float top, float bottom) {
    return {48, top, 48, bottom};
}

engine::Node& AddView(engine::Node& tab, std::string_view name) {
    engine::Node& view = kit::AddPage(tab).GetNode();
    view.SetName(name);
    return view;
}

Bar AddBar(engine::Node& view) {
    auto& row = ui::AddRow(view, {.name = "Bar",
                                  .sprite = engine::Sprite::White(),
                                  .anchor = ui::TopEdge,
                                  .size = {0, BAR_HEIGHT},
                                  .padding = {40, 0, 48, 0},
                                  .spacing = 24,
                                  .align = ui::Left});
    // A child of the view and not of the row, so that the row does not lay it out. Its offset of
    // -164 puts it directly below the bar.
    ui::AddImage(view, {.name = "BarEdge",
                        .anchor = ui::TopEdge,
                        .position = {0, -BAR_HEIGHT},
                        .size = {0, 6},
                        .color = kit::INK.WithAlpha(0.14F)});
    return {row, ui::AddImage(row, {.name = "Back", .sprite = "club/back"}).GetNode().Add<BasicButton>()};
}

ui::Image& AddPicture(ui::Parent parent, const ui::RectDefinition& frame, float radius) {
    engine::Node& holder = ui::AddRect(parent, frame).GetNode();
    holder.Add<ui::Image>(ui::RoundedBox(radius), EMPTY_PICTURE);
    // The mask takes its shape from the rounded box added just before, which clips the picture to
    // the round corners.
    holder.Add<ui::Mask>(ui::MaskShape::Image);
    ui::Image& image = ui::AddImage(holder, {.anchor = ui::Fill});
    // While the image is off, the holder's tinted box shows in its place.
    image.SetEnabled(false);
    return image;
}

// The negative margins let the plate reach 8 units past its parent at the left, top and right, and
// 16 at the bottom.
void AddPlate(ui::Parent parent) {
    engine::Node& plate =
        ui::AddImage(parent, {.name = "Plate", .sprite = "club/plate", .anchor = ui::Fill, .margin = {-8, -8, -8, -16}})
            .GetNode();
    // Otherwise a parent that lays out its children would give the plate a slot of its own instead
    // of letting it fill the whole area.
    plate.GetOrAdd<ui::LayoutElement>().SetIgnored(true);
    plate.SetAsFirstSibling();
}

// Takes the looks by value, so that `isRich` can be overridden here whatever the caller set.
ui::Text& AddPlainText(ui::Parent parent, ui::TextDefinition looks) {
    looks.isRich = false;
    return ui::AddText(parent, looks);
}

ui::Text& AddHeading(ui::Parent row) {
    return AddPlainText(row, {.name = "Header",
                              .size = {10, 80},
                              .flex = 1,
                              .fontSize = 56,
                              .minFontSize = 30,
                              .color = kit::INK,
                              .align = ui::Left});
}

// The text size follows the height in `looks`, which must therefore be set: a pill 100 high gets
// size 38. The larger bottom margin, 18 against 8, raises the middle of the label's box by 5.
BasicButton& AddPill(ui::Parent parent, std::string_view key, const ui::ImageDefinition& looks, engine::Color ink) {
    ui::Image& pill = ui::AddImage(parent, looks);
    kit::AddLabel(pill, key,
                  {.anchor = ui::Fill,
                   .margin = {30, 8, 30, 18},
                   .fontSize = looks.size.y * 0.38F,
                   .minFontSize = 22,
                   .color = ink});
    return pill.GetNode().Add<BasicButton>();
}

// The name depends on how the type is formatted as text, so renaming that text also changes which
// sprite is looked for.
engine::Sprite IconOfGroup(GamesTabGroupType type) {
    return engine::Sprite(fmt::format("club/group_{}", type));
}

} // namespace quillora::subscription::games_kit
