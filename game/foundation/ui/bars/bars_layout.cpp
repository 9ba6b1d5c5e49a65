/*
 * Builds the materials bar and the coins bar and describes them to a bars manager. BuildBar makes
 * a node with plate, amount and icon and adds the CurrencyBar that works on them. Both bars get
 * the same anchor and x and start at y 0, while the definition carries the hidden and shown
 * heights. It only points at the bars, which sit on nodes under `parent`.
 */
#include "game/foundation/ui/bars/bars_layout.hpp"

#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook {
namespace {

using namespace engine;

CurrencyBar& BuildBar(ui::Parent parent, BarTypes type, ui::Anchor anchor, float x) {
    const std::string name = ToString(type) + "Bar";
    Node& node =
        ui::AddRect(parent, {.name = name, .anchor = anchor.Centered(), .position = {x, 0}, .size = {440, 150}})
            .GetNode();
    ui::Image& plate = ui::AddImage(
        node,
        {.name = "Plate", .sprite = "ui/plate", .position = {30, -2}, .size = {380, 126}, .blocksTouches = false});
    ui::Text& amount =
        kit::AddLabel(node, {.name = "Amount", .text = "0", .position = {66, 3}, .size = {220, 110}, .fontSize = 86});
    // Every type but Coins gets the material icon, so a further bar type needs its own choice
    // here.
    ui::Image& icon = kit::AddPicture(node, type == BarTypes::Coins ? "icons/coin" : "icons/material", {-140, 0}, 160);
    return node.Add<CurrencyBar>(type, amount, icon, plate);
}

} // namespace

BarsManagerBase::Definition BuildCurrencyBars(ui::Parent parent, ui::Anchor anchor, float x) {
    return {.materialsBar = &BuildBar(parent, BarTypes::Materials, anchor, x),
            .coinsBar = &BuildBar(parent, BarTypes::Coins, anchor, x),
            .hidePosY = 140,
            .showPosY = -120};
}

} // namespace lumbrook
