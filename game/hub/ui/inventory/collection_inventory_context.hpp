#pragma once

#include "game/hub/ui/collection/collection_context_base.hpp"
#include "game/hub/ui/inventory/inventory_item.hpp"

#include <memory>

namespace lumbrook {
class CurrencyBar;
}

namespace lumbrook::hub {

struct FoodItemsData;

/// Fills the inventory's cells from the saved data, capsules first. An entry keeps its place from one opening to the
/// next for as long as any of it is left.
class CollectionInventoryContext final : public CollectionContextBase<InventoryItem> {
public:
    /// A press on a cell, while the cells are subscribed.
    engine::Event<SortedItem> ItemClicked;

    CollectionInventoryContext(std::vector<InventoryItem*> cells, CurrencyBar& coinsBar, CurrencyBar& materialsBar)
        : CollectionContextBase(std::move(cells)), _coinsBar(coinsBar), _materialsBar(materialsBar) {}

    void Init(const FoodItemsData& foodItemsData, float visibleBarPositionY);
    void ToggleBars(bool isEnabled) const;
    void UpdateInventoryItems();
    void SubscribeToEvents();
    void UnsubscribeFromEvents() const;

private:
    std::vector<InventoryItemData> CountFoods() const;
    void FillCells() const;

    CurrencyBar& _coinsBar;
    CurrencyBar& _materialsBar;
    const FoodItemsData* _foodItemsData = nullptr;
    std::vector<InventoryItemData> _capsules;
    std::vector<InventoryItemData> _foods;
    /// On the heap, so that the context can be moved into its popup.
    std::unique_ptr<engine::Lifetime> _cellSubscriptions = std::make_unique<engine::Lifetime>();
};

} // namespace lumbrook::hub
