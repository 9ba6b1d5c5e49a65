#include "game/hub/ui/inventory/inventory_popup.hpp"

namespace lumbrook::hub {

InventoryPopup::InventoryPopup(Definition definition, CollectionInventoryContext inventoryContext)
    : PopupBase(std::move(definition)), _inventoryContext(std::move(inventoryContext)) {
    for (InventoryItem* cell : _inventoryContext.Elements()) {
        cell->Clicked.Subscribe(this, [this](SortedItem group) { ItemClicked.Raise(group); });
    }
}

void InventoryPopup::OnActivate() {
    _inventoryContext.ToggleBars(true);
    _inventoryContext.ScaleOutGridElements();
    _inventoryContext.UpdateInventoryItems();
}

void InventoryPopup::Close() {
    PopupBase::Close();
    _inventoryContext.ToggleBars(false);
}

} // namespace lumbrook::hub
