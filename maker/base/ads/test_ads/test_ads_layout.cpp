/*
 * Builds the overlay that stands in for a full-screen ad: a canvas with a backdrop, and a card
 * with a title, two fact rows and a row of two buttons. The value texts start without content and
 * the buttons get no action here, so whoever receives the references has to supply both.
 */
#include "maker/base/ads/test_ads/test_ads_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/base/startup/overlay_orders.hpp"

namespace quillora {
namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr Color INK = Color::Hex(0x4b3a8c);

// Returns the value text rather than the row, since the value is the part still to be filled in.
ui::Text& AddFact(ui::Parent card, std::string_view caption) {
    auto& row = ui::AddRow(card, {.name = caption, .spacing = 24});
    ui::AddText(row, {.name = "Caption", .text = caption, .color = INK.WithAlpha(0.55F)});
    return ui::AddText(row, {.name = "Value", .color = INK, .isRich = false});
}

ui::Button& AddCloseButton(ui::Parent row, std::string_view name, std::string_view text, Color color) {
    return ui::AddButton(
        row, {.name = name, .sprite = ui::RoundedBox(36), .text = text, .size = {460, 130}, .color = color});
}

} // namespace

TestAdsReferences BuildTestAdOverlay(engine::Node& parent) {
    auto& canvas = ui::AddCanvas(parent, {.name = "TestAd", .order = overlay_order::TEST_AD});
    ui::AddImage(canvas, {.name = "Backdrop", .sprite = engine::Sprite::White(), .anchor = ui::Fill, .color = INK});
    auto& card = ui::AddColumn(canvas, {.name = "Card", .sprite = ui::RoundedBox(56), .padding = 70, .spacing = 40});
    ui::AddText(card, {.name = "Title", .text = "Test ad", .fontSize = 96, .color = INK});
    ui::Text& location = AddFact(card, "Location");
    ui::Text& type = AddFact(card, "Type");
    auto& buttons = ui::AddRow(card, {.name = "Buttons", .spacing = 40});
    // The fields are matched by position, and both texts and both buttons share a type, so
    // swapping a pair would still compile.
    return {canvas.GetNode(), location, type,
            AddCloseButton(buttons, "CloseCompleted", "Completed", Color::Hex(0x3fae63)),
            AddCloseButton(buttons, "CloseNotCompleted", "Not completed", Color::Hex(0xe8628f))};
}

} // namespace quillora
