/*
 * Builds the inventory popup: a framed panel with a fixed grid of cells, and two currency bars
 * beside the panel in the same frame. Each cell is a permanent well with a removable card in it,
 * and the cards are what the inventory context fills and hides. The context sits on the panel and
 * the popup component on the frame's root, which receives the context by reference.
 */
#include "game/hub/ui/inventory/inventory_layout.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/ui/bars/bars_layout.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/hub/ui/inventory/inventory_popup.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Room for every kind of an area and every food.
constexpr int CELL_COUNT = 18;
constexpr int COLUMNS = 6;
constexpr Vec2 CELL_SIZE{250, 260};
// Six columns 266 apart run from -665 to 665, so the grid is centred in the panel.
constexpr Vec2 FIRST_CELL{-665, 262};
// The y step is negative because rows go downwards. Against the cell size it leaves gaps of 16
// across and 24 down.
constexpr Vec2 CELL_STEP{266, -284};
constexpr float BAR_X = 250;

/// A card that pops up in an empty well.
InventoryItem& BuildCell(Node& panel, Vec2 position) {
    ui::Image& well =
        ui::AddImage(panel, {.name = "Well", .sprite = "ui/inset", .position = position, .size = CELL_SIZE});
    kit::AddPicture(well, "ui/empty_well", {0, -4}, 160);
    // The item component goes on this inner node, not on the well, so switching an unused cell off
    // removes the card and leaves the empty well in view.
    Node& cell = ui::AddRect(well, {.name = "Item", .anchor = ui::Fill}).GetNode();
    auto& button = ui::AddButton(cell, {.sprite = "ui/card", .size = CELL_SIZE}).GetNode().Add<InventoryItemButton>();
    kit::AddPicture(button, "hub_ui/goods_halo", {0, 8}, 204);
    auto& graphic =
        ui::AddRect(button, {.name = "Graphic", .position = {0, 14}, .size = Vec2(176)}).GetNode().Add<ItemGraphic>();
    ui::Image& badge =
        ui::AddImage(button, {.name = "Badge", .sprite = "ui/pill_lilac", .position = {58, -92}, .size = {136, 92}});
    ui::Text& amount = kit::AddLabel(
        badge, {.name = "Amount", .position = {0, 4}, .size = {104, 70}, .fontSize = 58, .hue = kit::Hue::Lilac});
    return cell.Add<InventoryItem>(graphic, amount, button);
}

} // namespace

InventoryPopup& BuildInventoryPopup(ui::Parent parent) {
    const PopupFrame frame = BuildPopupFrame(
        parent, {.type = UIElement::InventoryPopup, .size = {1760, 1080}, .title = "My things", .bannerWidth = 860});
    frame.panel.Get<ui::RectTransform>()->SetAnchoredY(-110);

    std::vector<InventoryItem*> cells;
    for (int i = 0; i < CELL_COUNT; ++i) {
        // The remainder gives the column and the quotient the row. Cell 8 is column 2, row 1,
        // which lands at (-133, -22).
        cells.push_back(&BuildCell(frame.panel, FIRST_CELL + CELL_STEP * Vec2(i % COLUMNS, i / COLUMNS)));
    }

    const BarsManagerBase::Definition bars = BuildCurrencyBars(frame.node);
    bars.coinsBar->GetRect().SetAnchoredX(-BAR_X);
    bars.materialsBar->GetRect().SetAnchoredX(BAR_X);
    return frame.node.Add<InventoryPopup>(
        frame.popup, frame.panel.Add<CollectionInventoryContext>(cells, *bars.coinsBar, *bars.materialsBar));
}

} // namespace lumbrook::hub
