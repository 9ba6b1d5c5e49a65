#pragma once

#include "engine/core/math.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumbrook::claw {

struct SpawnablesData;

struct SerializableVector2 {
    float x = 0;
    float y = 0;

    engine::Vec2 GetVector() const { return {x, y}; }

    ENGINE_RECORD(x, y)
};

/// One item of a level, loose or in a bubble.
struct SaveableItemData {
    static constexpr float DEFAULT_SPAWN_DELAY = -1;

    std::string key;
    /// A bubble's wait before it shows.
    float spawnDelay = DEFAULT_SPAWN_DELAY;
    SerializableVector2 position;
    float bubbleSpawnItemsThreshold = 0;

    /// `position` as a point, worked out on the first read; it is not stored.
    mutable std::optional<engine::Vec2> convertedPosition{};

    bool SpawnedInBubble() const { return spawnDelay > DEFAULT_SPAWN_DELAY; }
    void SetNewKey(std::string newKey) { key = std::move(newKey); }
    engine::Vec2 ConvertedPosition() const {
        if (!convertedPosition) {
            convertedPosition = position.GetVector();
        }
        return *convertedPosition;
    }

    ENGINE_RECORD(key, spawnDelay, position, bubbleSpawnItemsThreshold)
};

/// What lies in one area's machine. It is kept in a file between visits.
struct ClawSaveableItemsData {
    static constexpr std::string_view TYPE_NAME = "ClawSaveableItemsData";

    std::vector<SaveableItemData> savedItems;
    /// The loose items that the level started with.
    int initialItemsCount = 0;

    /// Whether a loose item, not one in a bubble, has one of these keys.
    bool HasAnyCapsules(std::span<const std::string> eggNames) const;

    ENGINE_RECORD(savedItems, initialItemsCount)
};

} // namespace lumbrook::claw
