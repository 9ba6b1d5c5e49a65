#pragma once

#include "game/hub/ui/collection/collection_context_base.hpp"
#include "game/hub/ui/inventory/inventory_item.hpp"

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumbrook {
class CurrencyBar;
}

namespace lumbrook::hub {

struct FoodItemsData;

/// The listeners to presses on the inventory's cells. The context hands them to its cells each time it opens, so one
/// added or removed while it is open counts from the next opening.
class InventoryClickHandlers {
public:
    template <class Callback>
    void Subscribe(engine::Owner owner, Callback callback) {
        _handlers.push_back({owner.id, std::function<void(SortedItem)>(std::move(callback))});
    }
    void Unsubscribe(engine::Owner owner) {
        std::erase_if(_handlers, [owner](const Handler& handler) { return handler.owner == owner.id; });
    }
    /// Adds every handler to `event` and tells the subscriptions it made.
    void AddTo(engine::Event<SortedItem>& event, std::vector<engine::SubscriptionId>& made) const {
        for (const Handler& handler : _handlers) {
            made.push_back(event.Subscribe(engine::Owner(handler.owner), handler.callback));
        }
    }

private:
    struct Handler {
        engine::ObjectId owner;
        std::function<void(SortedItem)> callback;
    };

    std::vector<Handler> _handlers;
};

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
    void UnsubscribeFromEvents();

    /// Who hears a press on a cell, from the next opening on.
    InventoryClickHandlers ItemClicked;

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
    /// What the last opening added to each cell, so that closing removes exactly that, whoever has left since.
    std::vector<std::pair<engine::Ref<InventoryItem>, std::vector<engine::SubscriptionId>>> _cellSubscriptions;
};

} // namespace lumbrook::hub
