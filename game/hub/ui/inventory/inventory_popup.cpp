/*
 * Ties the inventory context to the popup's life: activation brings up the bars, refreshes the
 * cells and connects the click handlers, closing shrinks the bars away, and deactivation
 * disconnects the handlers.
 */
#include "game/hub/ui/inventory/inventory_popup.hpp"

namespace lumbrook::hub {

InventoryPopup::InventoryPopup(Definition definition, CollectionInventoryContext& inventoryContext)
    : PopupBase(std::move(definition)), _inventoryContext(inventoryContext) {}

void InventoryPopup::OnActivate() {
    PopupBase::OnActivate();
    _inventoryContext.ToggleBars(true);
    _inventoryContext.ScaleOutGridElements();
    _inventoryContext.UpdateInventoryItems();
    _inventoryContext.SubscribeToEvents();
}

void InventoryPopup::OnDeactivate() {
    PopupBase::OnDeactivate();
    _inventoryContext.UnsubscribeFromEvents();
}

void InventoryPopup::Close() {
    PopupBase::Close();
    _inventoryContext.ToggleBars(false);
}

} // namespace lumbrook::hub
