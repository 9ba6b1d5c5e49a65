#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/config/item_template.hpp"

#include <string_view>
#include <vector>

namespace lumbrook::claw {

/// Every item that may lie in one area's machine.
struct SpawnablesData {
    std::vector<ItemTemplate> spawnables;
    /// From the key of an item to that of its stand-in.
    engine::OrderedMap<std::string, std::string> fallbacks;
    std::string bubbleSprite;

    /// None for a key that the area lacks.
    const ItemTemplate* Find(std::string_view key) const;
    /// The picture of an item that every area must have; throws if it is missing.
    const std::string& SpriteOf(std::string_view key) const;
    /// The keys of the area's items of that type, each once.
    std::vector<std::string> GetSpawnableItemNames(ItemType type) const;
    /// The stand-in of an item for which the player has no more use, or none.
    const ItemTemplate* TryGetSpawnableItemFallback(std::string_view key) const;
    /// As `Find`, but the stand-in where the player has no more use for the item.
    const ItemTemplate* FindOrFallback(std::string_view key) const;
};

} // namespace lumbrook::claw
