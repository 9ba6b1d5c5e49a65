#pragma once

#include "game/foundation/ui/popups/popup_base.hpp"
#include "game/hub/ui/inventory/collection_inventory_context.hpp"

namespace lumbrook::hub {

/// Shows the capsules and the food that the area has in store, under the player's coins and materials.
class InventoryPopup final : public PopupBase {
public:
    engine::Event<SortedItem> ItemClicked;

    InventoryPopup(Definition definition, CollectionInventoryContext inventoryContext);

    void Init(const FoodItemsData& foodItemsData, float visibleBarPositionY) {
        _inventoryContext.Init(foodItemsData, visibleBarPositionY);
    }

    void OnActivate() override;
    void Close() override;

private:
    CollectionInventoryContext _inventoryContext;
};

} // namespace lumbrook::hub
