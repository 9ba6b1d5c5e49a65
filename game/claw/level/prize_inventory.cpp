/*
 * Keeps a tally of won prizes by name and pays them into the rewards box. A static list outlives
 * the inventory object: the constructor copies it in, `KeepForNextScene` copies the entries back,
 * and `SaveCollectedItems` empties it before it pays. In between, `TryUpdateInventoryData` counts
 * repeated wins and raises a flag on the entry, which `TakeIncreased` reads and lowers.
 */
#include "game/claw/level/prize_inventory.hpp"

#include "engine/core/log.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook::claw {
namespace {

std::vector<InventoryItemData>& InventoryItemsTracker() {
    static std::vector<InventoryItemData> items;
    return items;
}

/// Once for each time that it was won.
template <class Kind>
void AppendKind(std::vector<Kind>& kinds, const InventoryItemData& entry) {
    if (const std::optional<Kind> kind = engine::ParseEnum<Kind>(entry.name)) {
        // An entry with a `totalAmount` of 3 adds three equal values.
        kinds.insert(kinds.end(), entry.totalAmount, *kind);
    } else {
        engine::Log::Warning("Skipped the unknown {} prize '{}'", entry.type, entry.name);
    }
}

} // namespace

PrizeInventory::PrizeInventory() : _entries(InventoryItemsTracker()) {}

bool PrizeInventory::TryUpdateInventoryData(const CollectedItemData& item) {
    if (IsItemPowerUp(item.type)) {
        return false;
    }
    // The name alone decides the match, so a repeated win keeps the entry's place in the list.
    const auto entry = std::ranges::find(_entries, item.name, &InventoryItemData::name);
    if (entry == _entries.end()) {
        _entries.push_back({item});
    } else {
        ++entry->totalAmount;
        entry->hasAmountIncreased = true;
    }
    return true;
}

std::vector<CollectedItemData> PrizeInventory::TakeIncreased() {
    std::vector<CollectedItemData> increased;
    for (InventoryItemData& entry : _entries) {
        // Reading the flag lowers it too, so an entry is reported again only after another win.
        if (std::exchange(entry.hasAmountIncreased, false)) {
            increased.push_back(entry);
        }
    }
    SortByType(increased);
    return increased;
}

void PrizeInventory::KeepForNextScene() const {
    InventoryItemsTracker() = _entries;
}

void PrizeInventory::SaveCollectedItems() const {
    // A `PrizeInventory` built after this starts without the prizes paid below.
    InventoryItemsTracker().clear();
    RewardsSavedDataManagerBase& box = RewardsData();
    // Capsules and food are gathered here and handed over in one call each after the loop, while
    // materials and coins are added entry by entry.
    std::vector<PombleType> capsules;
    std::vector<FoodTypes> food;
    for (const InventoryItemData& entry : _entries) {
        switch (entry.type) {
        case ItemType::Egg: AppendKind(capsules, entry); break;
        case ItemType::Food: AppendKind(food, entry); break;
        case ItemType::Material: box.AddMaterialsToClawRewardsBox(entry.totalAmount); break;
        case ItemType::Diamond:
            box.AddCoinsToClawRewardsBox(RewardsSavedDataManagerBase::DIAMOND_COINS_VALUE * entry.totalAmount);
            break;
        case ItemType::Coin: box.AddCoinsToClawRewardsBox(entry.totalAmount); break;
        default: engine::Log::Warning("Reward type is not implemented: {}", entry.type);
        }
    }
    box.AddCapsulesToClawRewardsBox(capsules);
    box.AddFoodToClawRewardsBox(food);
}

} // namespace lumbrook::claw
