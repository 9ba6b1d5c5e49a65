#pragma once

#include "game/claw/level/claw_saveable_items_data.hpp"

namespace lumbrook::claw {

struct ItemsSpawnData;

/// The groups with the swappable ones shuffled among their own places.
std::vector<ItemsSpawnData> WithSwappedGroups(std::span<const ItemsSpawnData> groups);

/// Draws the items of spawn groups, laid one after the other from left to right over a ground so wide. A group with
/// nothing to choose from, and an item that the area lacks, are logged and left out.
std::vector<SaveableItemData> LaySpawnGroups(std::span<const ItemsSpawnData> groups, const SpawnablesData& spawnables,
                                             float groundWidth, bool isBubble);

} // namespace lumbrook::claw
