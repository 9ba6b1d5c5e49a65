#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"

#include <string>
#include <vector>

namespace lumbrook::claw {

/// A row of items, or of bubbles, laid from left to right.
struct ItemsSpawnData {
    std::string groupName;
    /// The weight of each item key.
    engine::OrderedMap<std::string, float> itemsData;
    float spawnHeight = 0;
    /// The step from one item to the next is this plus its radius.
    float radiusOffset = 0;
    int count = 0;
    /// It may trade places with the other swappable groups.
    bool swappable = false;
    engine::Vec2 bubbleSpawnDelayRange{0};
    /// The machine's fill level at or below which the bubbles may appear.
    float bubbleSpawnItemsThreshold = 1;

    ENGINE_RECORD(groupName, itemsData, spawnHeight, radiusOffset, count, swappable, bubbleSpawnDelayRange,
                  bubbleSpawnItemsThreshold)
};

/// How an empty machine is filled.
struct LevelData {
    std::vector<ItemsSpawnData> spawnData;
    std::vector<ItemsSpawnData> bubbleSpawnData;

    ENGINE_RECORD(spawnData, bubbleSpawnData)
};

} // namespace lumbrook::claw
