/*
 * Draws one inventory cell from the data it is given and turns a press on its button into an event
 * that carries the item's group, not the exact item.
 */
#include "game/hub/ui/inventory/inventory_item.hpp"

#include "engine/ui/graphics/text.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include <fmt/format.h>

namespace lumbrook::hub {

using namespace engine;

InventoryItem::InventoryItem(ItemGraphic& graphic, ui::Text& amountLabel, InventoryItemButton& button)
    : graphic(graphic), amountLabel(amountLabel), button(button) {
    // The group is read at the moment of the press, so a refilled cell reports what it holds now.
    this->button.Clicked.Subscribe(this, [this] { Clicked.Raise(itemType); });
}

void InventoryItem::SetData(const ItemGraphicData& graphicData, int amount, SortedItem itemType) {
    graphic.SetGraphic(graphicData);
    // 99 is still written in full, while 100 becomes "+99".
    amountLabel.SetText(amount > AMOUNT_LIMIT ? fmt::format("+{}", AMOUNT_LIMIT) : std::to_string(amount));
    this->itemType = itemType;
}

} // namespace lumbrook::hub
