#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/config/item_template.hpp"
#include "game/claw/level/claw_saveable_items_data.hpp"

namespace lumbrook::claw {

struct ItemsSpawnData;

/// The groups with the swappable ones shuffled among their own places.
std::vector<ItemsSpawnData> WithSwappedGroups(std::span<const ItemsSpawnData> groups);

/// One item of a spawn group, drawn and placed but not built yet.
struct LaidItem {
    ItemTemplate item;
    /// Its place, and for a bubble its show delay and fill threshold.
    SaveableItemData record;
    std::string_view bubbleSprite;
};

/// Draws the items of spawn groups, laid one after the other from left to right over a ground so wide; an item with a
/// stand-in in `fallbacks` gives way to it where the player has no more use for it. A group with nothing to choose
/// from is logged and left out.
std::vector<LaidItem> LaySpawnGroups(std::span<const ItemsSpawnData> groups,
                                     const engine::OrderedMap<std::string, ItemTemplate>& fallbacks, float groundWidth,
                                     bool isBubble);

} // namespace lumbrook::claw
