#pragma once

#include "engine/core/event.hpp"
#include "game/foundation/ui/item_graphic.hpp"
#include "game/hub/ui/collection/collection_element_base.hpp"
#include "game/hub/ui/inventory/sorted_item.hpp"

#include <string>

namespace engine::ui {
class Text;
}

namespace lumbrook {
class BaseUIButton;
}

namespace lumbrook::hub {

/// How many the inventory holds of one kind of capsule or one food.
struct InventoryItemData {
    std::string name;
    int amount = 0;
    ItemGraphicData graphicData;
    SortedItem itemType = SortedItem::Capsules;
};

/// One cell of the inventory.
class InventoryItem final : public CollectionElementBase {
public:
    engine::Event<SortedItem> Clicked;

    InventoryItem(ItemGraphic& graphic, engine::ui::Text& amountLabel, BaseUIButton& button);

    void SetData(const InventoryItemData& data);

private:
    ItemGraphic& _graphic;
    engine::ui::Text& _amountLabel;
    SortedItem _itemType = SortedItem::Capsules;
};

} // namespace lumbrook::hub
