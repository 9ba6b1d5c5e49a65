#pragma once

#include "game/hub/ui/collection/collection_context_base.hpp"
#include "game/hub/ui/inventory/inventory_item.hpp"

namespace lumbrook {
class CurrencyBar;
}

namespace lumbrook::hub {

struct FoodItemsData;

/// Fills the inventory's cells from the saved data, capsules first. An entry keeps its place from one opening to the
/// next for as long as any of it is left.
class CollectionInventoryContext final : public CollectionContextBase<InventoryItem> {
public:
    CollectionInventoryContext(std::vector<InventoryItem*> cells, CurrencyBar& coinsBar, CurrencyBar& materialsBar)
        : CollectionContextBase(std::move(cells)), _coinsBar(coinsBar), _materialsBar(materialsBar) {}

    void Init(const FoodItemsData& foodItemsData, float visibleBarPositionY);
    void ToggleBars(bool isEnabled) const;
    void UpdateInventoryItems();

private:
    std::vector<InventoryItemData> CountFoods() const;
    void FillCells() const;

    CurrencyBar& _coinsBar;
    CurrencyBar& _materialsBar;
    const FoodItemsData* _foodItemsData = nullptr;
    std::vector<InventoryItemData> _capsules;
    std::vector<InventoryItemData> _foods;
};

} // namespace lumbrook::hub
