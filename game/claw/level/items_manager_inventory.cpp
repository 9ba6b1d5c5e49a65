#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"
#include "game/claw/level/inventory_items_tracker.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

// The prizes of one visit to the machine. They reach the area's rewards box when the player leaves, or earlier when the
// app is put away; each prize is paid once in a visit.

namespace lumbrook::claw {
namespace {

/// How many of each name have gone into the rewards box during this visit. It lasts over refills, as the tracker does.
engine::OrderedMap<std::string, int>& PaidAmounts() {
    static engine::OrderedMap<std::string, int> paid;
    return paid;
}

/// Once for each time that it was won.
template <class Kind>
void AppendKind(std::vector<Kind>& kinds, const InventoryItemData& entry, int amount) {
    if (const std::optional<Kind> kind = engine::ParseEnum<Kind>(entry.name)) {
        kinds.insert(kinds.end(), amount, *kind);
    } else {
        engine::Log::Warning("Skipped the unknown {} prize '{}'", entry.type, entry.name);
    }
}

} // namespace

void ItemsManager::AdoptTrackedInventory() {
    if (InventoryItemsTracker::Items) {
        _inventoryItemsData = *InventoryItemsTracker::Items;
    }
    if (_inventoryItemsData.empty()) {
        // A new visit. Nothing can have been paid of prizes that nobody kept.
        PaidAmounts() = {};
    }
}

bool ItemsManager::TryUpdateInventoryData(const CollectedItemData& item) {
    if (IsItemIgnoredByInventory(item.type)) {
        return false;
    }
    if (InventoryItemData* entry = _inventoryItemsData.Find(item.name)) {
        entry->IncreaseTotalAmount();
    } else {
        _inventoryItemsData[item.name] = InventoryItemData(item, 1);
    }
    return true;
}

void ItemsManager::SaveCollectedItemsSoFar() const {
    if (_hasVisitEnded) {
        return;
    }
    RewardsSavedDataManagerBase& box = RewardsData();
    std::vector<PombleType> capsules;
    std::vector<FoodTypes> food;
    for (const InventoryItemData& entry : InventoryItemsData()) {
        int& paid = PaidAmounts()[entry.name];
        const int amount = entry.totalAmount - std::exchange(paid, entry.totalAmount);
        if (amount <= 0) {
            continue;
        }
        switch (entry.type) {
        case ItemType::Egg: AppendKind(capsules, entry, amount); break;
        case ItemType::Food: AppendKind(food, entry, amount); break;
        case ItemType::Material: box.AddMaterialsToClawRewardsBox(amount); break;
        case ItemType::Diamond:
            box.AddCoinsToClawRewardsBox(RewardsSavedDataManagerBase::DIAMOND_COINS_VALUE * amount);
            break;
        case ItemType::Coin: box.AddCoinsToClawRewardsBox(amount); break;
        default: engine::Log::Warning("Reward type is not implemented: {}", entry.type);
        }
    }
    box.AddCapsulesToClawRewardsBox(capsules);
    box.AddFoodToClawRewardsBox(food);
}

void ItemsManager::SaveCollectedItems() {
    InventoryItemsTracker::Clear();
    SaveCollectedItemsSoFar();
    _hasVisitEnded = true;
    PaidAmounts() = {};
}

} // namespace lumbrook::claw
