#pragma once

#include "game/claw/items/collected_item_data.hpp"

#include <span>

namespace lumbrook::claw {

/// The prizes of one visit to the machine, in the order in which each kind was first won. They are in memory only,
/// until the player leaves.
class PrizeInventory {
public:
    /// Adopts what an earlier scene of this visit kept for it.
    PrizeInventory();

    std::span<const InventoryItemData> Entries() const { return _entries; }
    /// False for what acts at once instead of being kept.
    bool TryUpdateInventoryData(const CollectedItemData& item);
    /// The entries that have grown since the last call, sorted.
    std::vector<CollectedItemData> TakeIncreased();

    /// Carries the prizes over a refill, which reloads the scene.
    void KeepForNextScene() const;
    /// Ends the visit: the prizes go into the current area's rewards box.
    void SaveCollectedItems() const;

private:
    std::vector<InventoryItemData> _entries;
};

} // namespace lumbrook::claw
