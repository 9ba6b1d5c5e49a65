#pragma once

#include "game/foundation/ui/popups/popup_base.hpp"
#include "game/hub/ui/inventory/collection_inventory_context.hpp"

namespace lumbrook::hub {

/// Shows the capsules and the food that the area has in store, under the player's coins and materials.
class InventoryPopup final : public PopupBase {
public:
    InventoryPopup(Definition definition, CollectionInventoryContext& inventoryContext);

    void Init(const FoodItemsData& foodItemsData, float visibleBarPositionY) {
        _inventoryContext.Init(foodItemsData, visibleBarPositionY);
    }

    /// Presses on the cells while the popup is open.
    InventoryClickHandlers& ItemClicked() { return _inventoryContext.ItemClicked; }

    void OnActivate() override;
    void OnDeactivate() override;
    void Close() override;

private:
    CollectionInventoryContext& _inventoryContext;
};

} // namespace lumbrook::hub
