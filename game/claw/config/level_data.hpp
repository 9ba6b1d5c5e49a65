#pragma once

#include "engine/core/math.hpp"
#include "engine/storage/record.hpp"
#include "game/claw/config/item_template.hpp"

#include <string>
#include <vector>

namespace lumbrook::claw {

/// One weighted choice of a spawn group.
struct SpawnableItemData {
    /// A label; the table names the item by its key, and that key finds the template when the table is loaded.
    std::string name;
    float weight = 0;
    ItemTemplate item{};

    float SpawnWeight() const { return weight; }
    /// The heavier first.
    bool operator<(const SpawnableItemData& other) const { return weight > other.weight; }
};

/// The choices of a group, written as a table from item key to weight. Reading it leaves the templates to be found.
struct SpawnableItemsTable : std::vector<SpawnableItemData> {
    using vector::vector;

    engine::Json ToJson() const;
    bool FromJson(const engine::Json& json);
};

/// A row of items, or of bubbles, laid from left to right.
struct ItemsSpawnData {
    std::string groupName;
    SpawnableItemsTable itemsData;
    float spawnHeight = 0;
    /// The step from one item to the next is this plus its radius.
    float radiusOffset = 0;
    int count = 0;
    /// It may trade places with the other swappable groups.
    bool swappable = false;
    engine::Vec2 bubbleSpawnDelayRange{0};
    /// The machine's fill level at or below which the bubbles may appear.
    float bubbleSpawnItemsThreshold = 1;

    const std::vector<SpawnableItemData>& ItemsData() const { return itemsData; }
    float SpawnHeight() const { return spawnHeight; }
    float RadiusOffset() const { return radiusOffset; }
    int TotalCount() const { return count; }
    bool IsSwappable() const { return swappable; }
    /// Seconds, both ends included.
    engine::Vec2 BubbleSpawnDelayRange() const { return bubbleSpawnDelayRange; }
    float BubbleSpawnItemsThreshold() const { return bubbleSpawnItemsThreshold; }

    ENGINE_RECORD(groupName, itemsData, spawnHeight, radiusOffset, count, swappable, bubbleSpawnDelayRange,
                  bubbleSpawnItemsThreshold)

    /// The lower first.
    bool operator<(const ItemsSpawnData& other) const { return spawnHeight < other.spawnHeight; }
};

/// How an empty machine is filled.
struct LevelData {
    using SpawnGroups = std::vector<claw::ItemsSpawnData>;

    /// The loose items.
    SpawnGroups spawnData;
    SpawnGroups bubbleSpawnData;

    const SpawnGroups& ItemsSpawnData() const { return spawnData; }
    const SpawnGroups& BubblesSpawnData() const { return bubbleSpawnData; }

    ENGINE_RECORD(spawnData, bubbleSpawnData)
};

} // namespace lumbrook::claw
