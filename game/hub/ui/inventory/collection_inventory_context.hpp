#pragma once

#include "game/hub/ui/collection/collection_context_base.hpp"
#include "game/hub/ui/inventory/inventory_item.hpp"

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

#include <memory>
#include <string>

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
        : CollectionContextBase(std::move(cells)), coinsBar(coinsBar), materialsBar(materialsBar) {}

    void Init(const FoodItemsData& foodItemsData, float visibleBarPositionY);
    void ToggleBars(bool isEnabled) const;
    void UpdateInventoryItems();
    void SubscribeToEvents();
    void UnsubscribeFromEvents() const;

    /// A press on a cell, while the cells are subscribed.
    engine::Event<SortedItem> ItemClicked;

private:
    using Items = std::vector<InventoryItemData>;

    void CountCapsules();
    void UpdateCapsuleItems();
    void UpdateFoodItems();
    void FillCells() const;

    CurrencyBar& coinsBar;
    CurrencyBar& materialsBar;
    const FoodItemsData* foodItemsData = nullptr;
    std::vector<PombleType> currentInventoryCapsules;
    /// By the kind's name, in the order of each kind's first capsule.
    engine::OrderedMap<std::string, int> currentCapsulesAmounts;
    engine::OrderedMap<SortedItem, Items> sortedInventoryItems{
        {SortedItem::Capsules, {}}, {SortedItem::Food, {}}, {SortedItem::Diamonds, {}}};
    /// On the heap, so that the context can be moved into its popup.
    std::unique_ptr<engine::Lifetime> _cellSubscriptions = std::make_unique<engine::Lifetime>();
};

} // namespace lumbrook::hub
