/*
 * Builds the basket button and the inventory window out of kit pieces, and hands their components
 * the nodes that they will animate. Where each component sits matters, because it switches nodes
 * on and off: what must stay visible or keep running hangs outside the nodes that are switched.
 * The same kind of item graphic serves as the button's slots and as the cells' pictures.
 */
#include "game/claw/hud/inventory/inventory_layout.hpp"

#include "engine/ui/ui.hpp"
#include "engine/ui/widgets/widget_builders.hpp"
#include "game/claw/hud/inventory/inventory.hpp"
#include "game/claw/hud/inventory/inventory_button.hpp"
#include "game/claw/hud/inventory/inventory_item.hpp"
#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

/// More than any machine has kinds of prizes.
constexpr int CELL_COUNT = 15;

ItemGraphic& AddItemGraphic(ui::Parent parent, Vec2 position, float side) {
    return ui::AddRect(parent, {.name = "Item", .position = position, .size = Vec2(side)}).GetNode().Add<ItemGraphic>();
}

// The InventoryItem goes on the card and not on the place, so while a cell is empty only the card
// is inactive and the well beneath still shows.
InventoryItem& BuildCell(ui::Parent grid) {
    ui::Image& place =
        ui::AddImage(grid, {.name = "Place", .sprite = "ui/card", .color = colors::WHITE.WithAlpha(0.35f)});
    kit::AddPicture(place, "ui/empty_well", {0, 0}, 150);
    ui::Image& card = ui::AddImage(place, {.name = "Cell", .sprite = "ui/card", .anchor = ui::Fill});
    ItemGraphic& graphic = AddItemGraphic(card, {0, 6}, 170);
    ui::Image& plate = kit::AddPicture(card, "ui/round_rose", {84, -82}, 108);
    // The label has to be a direct child of the plate, because InventoryItem takes the text's
    // parent as the badge to show and hide.
    ui::Text& amount = kit::AddLabel(
        plate, {.name = "Amount", .position = {0, 4}, .size = {76, 80}, .fontSize = 62, .hue = kit::Hue::Rose});
    return card.GetNode().Add<InventoryItem>(graphic, kit::AddPicture(card, "ui/star_gold", {86, 86}, 108).GetNode(),
                                             amount);
}

} // namespace

InventoryButton& BuildInventoryButton(ui::Parent parent) {
    ui::Button& button = kit::AddRoundButtonLook(parent, {.name = "InventoryButton",
                                                          .hue = kit::Hue::Teal,
                                                          .anchor = ui::TopRight,
                                                          .position = {-160, -150},
                                                          .size = Vec2(250)});
    kit::AddPicture(button, "claw/hud/basket_back", {0, 4}, 200);
    std::vector<ItemGraphic*> slots;
    for (const Vec2 place : {Vec2(0, 30), Vec2(-46, 18), Vec2(46, 18)}) {
        slots.push_back(&AddItemGraphic(button, place, 84));
        // Index 1 puts each new slot before the earlier ones, so the centre slot, made first, is
        // drawn over the two side slots. The basket's front is added later and comes over all
        // three.
        slots.back()->GetNode().SetSiblingIndex(1);
    }
    kit::AddPicture(button, "claw/hud/basket_front", {0, 4}, 200);
    return button.GetNode().Add<InventoryButton>(slots,
                                                 kit::AddPicture(button, "claw/hud/new_dot", {-90, 84}, 80).GetNode());
}

Inventory& BuildInventory(ui::Parent parent) {
    // This node stays active while only the window and the fade inside it are switched, so
    // Inventory keeps running when closed. The fade is made first and lies behind the window.
    Node& node = ui::AddRect(parent, {.name = "Inventory", .anchor = ui::Fill}).GetNode();
    Inventory::Definition parts{.fade = &kit::AddTransparentFade(node), .fadeColor = kit::DUSK.WithAlpha(0.5f)};
    parts.baseTransform =
        &ui::AddImage(node, {.name = "Window", .sprite = "ui/panel", .position = {0, -40}, .size = {1560, 1060}})
             .GetNode();
    ui::Image& inset = ui::AddImage(
        *parts.baseTransform, {.name = "Inset", .sprite = "ui/inset", .anchor = ui::Fill, .margin = {70, 120, 70, 86}});
    ui::ScrollView& view = ui::AddScrollView(inset, {.anchor = ui::Fill, .margin = 12, .padding = 22});
    parts.content = &view.Content();
    // Five columns need 5 x 244 + 4 x 24 = 1316 units, which fits the window's 1560; fifteen cells
    // make three rows.
    ui::GridLayout& grid =
        ui::AddGrid(view.Content(), {.cellSize = Vec2(244), .spacing = Vec2(24), .columns = 5, .align = ui::Top});
    for (int index = 0; index < CELL_COUNT; ++index) {
        parts.items.push_back(&BuildCell(grid));
    }
    // The banner and the close button hang on the window, so they grow, shrink and go inactive
    // with it.
    ui::Image& banner = ui::AddImage(*parts.baseTransform, {.name = "Banner",
                                                            .sprite = "ui/banner",
                                                            .anchor = ui::Top.Centered(),
                                                            .position = {0, -10},
                                                            .size = {620, 210}});
    kit::AddPicture(banner, "claw/hud/basket_full", {0, 44}, 260);
    parts.closeButton = &kit::AddRoundButton(*parts.baseTransform, {.name = "Close",
                                                                    .hue = kit::Hue::Red,
                                                                    .icon = "ui/icon_close",
                                                                    .anchor = ui::TopRight,
                                                                    .position = {-36, -40},
                                                                    .size = Vec2(176)});
    return node.Add<Inventory>(parts);
}

} // namespace lumbrook::claw
