#include "game/hub/ui/inventory/inventory_item.hpp"

#include "engine/ui/graphics/text.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include <fmt/format.h>

namespace lumbrook::hub {

using namespace engine;

InventoryItem::InventoryItem(ItemGraphic& graphic, ui::Text& amountLabel, InventoryItemButton& button)
    : _graphic(graphic), _amountLabel(amountLabel) {
    button.Clicked.Subscribe(this, [this] { Clicked.Raise(_itemType); });
}

void InventoryItem::SetData(const InventoryItemData& data) {
    _graphic.SetGraphic(data.graphicData);
    _amountLabel.SetText(data.amount > AMOUNT_LIMIT ? fmt::format("+{}", AMOUNT_LIMIT) : std::to_string(data.amount));
    _itemType = data.itemType;
}

} // namespace lumbrook::hub
