#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/config/item_template.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace lumbrook::claw {

namespace ItemFallbackHandler {

/// Whether the player has no more use for the item of that key, so that its stand-in may take its place.
bool IsFallbackEnabled(std::string_view key);

} // namespace ItemFallbackHandler

/// One item that may appear in an area's machine.
struct Spawnable {
    /// A label.
    std::string key;
    ItemTemplate item;
};

/// A stand-in for an item that the player may have no more use for.
struct SpawnableFallback {
    /// A label.
    std::string name;
    ItemTemplate item;
    ItemTemplate fallback;
};

/// Every item that may lie in one area's machine.
struct SpawnablesData {
    HubAreaType areaType = HubAreaType::Home;
    std::vector<Spawnable> spawnables;
    std::vector<SpawnableFallback> fallbacks;
    std::string bubbleSprite;
    /// Built on first use.
    mutable std::optional<engine::OrderedMap<std::string, ItemTemplate>> spawnableItemsMap{};
    mutable std::optional<engine::OrderedMap<std::string, ItemTemplate>> fallbackItemsMap{};

    /// From the item's own key to its template, built on first use. Of a key listed twice the first stands.
    const engine::OrderedMap<std::string, ItemTemplate>& SpawnableItems() const;
    const std::string& BubbleSprite() const { return bubbleSprite; }
    /// The picture of an item that every area must have; throws if it is missing.
    const std::string& SpriteOf(std::string_view key) const;
    /// The keys of the area's items of that type, each once.
    std::vector<std::string> GetSpawnableItemNames(ItemType type) const;
    /// The stand-in of an item for which the player has no more use, or none.
    const ItemTemplate* TryGetSpawnableItemFallback(std::string_view key) const;
    /// The spawnable item of that key, or its stand-in where the player has no more use for it; none for a key that
    /// the area lacks.
    const ItemTemplate* FindOrFallback(std::string_view key) const;
    /// From the key of a replaced item to its stand-in, built on first use.
    const engine::OrderedMap<std::string, ItemTemplate>& FallbackItems() const;
};

} // namespace lumbrook::claw
