#pragma once

#include "game/claw/items/collected_item_data.hpp"

#include <span>

namespace lumbrook::claw {

/// The prizes of one visit to the machine, in the order in which each kind was first won. They reach the area's
/// rewards box when the player leaves, or earlier when the app is put away; each prize is paid once in a visit.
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
    /// Pays what has not been paid yet into the current area's rewards box, for an app that may never come back. The
    /// visit goes on, and the entries stay as they are.
    void SaveCollectedItemsSoFar() const;
    /// Ends the visit: the rest of the prizes go into the current area's rewards box.
    void SaveCollectedItems();

private:
    std::vector<InventoryItemData> _entries;
    bool _hasVisitEnded = false;
};

} // namespace lumbrook::claw
