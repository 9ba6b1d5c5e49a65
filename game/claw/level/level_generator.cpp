#include "game/claw/level/level_generator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/claw/config/level_data.hpp"
#include "game/claw/config/spawnables_data.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;
using Groups = std::vector<ItemsSpawnData>;

constexpr float ITEMS_SPAWN_PADDING = 1;

/// The swappable groups trade places among themselves.
Groups WithSwaps(Groups groups) {
    Groups shuffled = groups;
    std::erase_if(shuffled, [](const ItemsSpawnData& group) { return !group.swappable; });
    Random::Shuffle(shuffled);
    for (auto next = shuffled.begin(); ItemsSpawnData & group : groups) {
        if (group.swappable) {
            group = *next++;
        }
    }
    return groups;
}

float TotalWeight(const ItemsSpawnData& group) {
    float total = 0;
    for (const auto& [key, weight] : group.itemsData) {
        total += weight;
    }
    return total;
}

/// The total weight must be positive.
const std::string& GetRandomItemData(const ItemsSpawnData& group) {
    // Only rounding lets a draw pass every entry.
    while (true) {
        float draw = Random::Range(0.0f, TotalWeight(group));
        for (const auto& [key, weight] : group.itemsData) {
            draw -= weight;
            if (draw <= 0) {
                return key;
            }
        }
    }
}

/// Lays groups one after the other from left to right, wrapping round at the wall.
class RowCursor {
public:
    RowCursor(const SpawnablesData& spawnables, float groundWidth, bool isBubble)
        : _spawnables(spawnables), _reach(groundWidth / 2 - ITEMS_SPAWN_PADDING), _isBubble(isBubble) {}

    void Lay(const ItemsSpawnData& group, std::vector<SaveableItemData>& records) {
        if (group.count > 0 && TotalWeight(group) <= 0) {
            Log::Error("The spawn group '{}' has no item of positive weight", group.groupName);
            return;
        }
        _position = {Clamp(_position.x, -_reach, _reach), group.spawnHeight};
        for (int index = 0; index < group.count; ++index) {
            const std::string& key = GetRandomItemData(group);
            if (const ItemTemplate* item = _spawnables.FindOrFallback(key)) {
                records.push_back(RecordOf(*item, group));
                Advance(item->radius, group.radiusOffset);
            } else {
                Log::Error("The spawn group '{}' names '{}', which is not spawnable here", group.groupName, key);
            }
        }
    }

private:
    SaveableItemData RecordOf(const ItemTemplate& item, const ItemsSpawnData& group) const {
        SaveableItemData record{.key = item.key, .position = _position};
        if (_isBubble) {
            record.spawnDelay = Random::Range(group.bubbleSpawnDelayRange.x, group.bubbleSpawnDelayRange.y);
            record.bubbleSpawnItemsThreshold = group.bubbleSpawnItemsThreshold;
        }
        return record;
    }

    void Advance(float radius, float offset) {
        _position.x += radius + offset;
        if (_position.x >= _reach) {
            _position = {_position.x - 2 * _reach, _position.y + radius};
        }
    }

    const SpawnablesData& _spawnables;
    float _reach;
    bool _isBubble;
    SerializableVector2 _position{-_reach, 0};
};

} // namespace

ClawSaveableItemsData CreateNewLevel(const LevelData& level, const SpawnablesData& spawnables, float groundWidth) {
    ClawSaveableItemsData created;
    for (RowCursor cursor(spawnables, groundWidth, false); const ItemsSpawnData& group : WithSwaps(level.spawnData)) {
        cursor.Lay(group, created.savedItems);
    }
    created.initialItemsCount = static_cast<int>(created.savedItems.size());
    for (RowCursor cursor(spawnables, groundWidth, true); const ItemsSpawnData& group : level.bubbleSpawnData) {
        cursor.Lay(group, created.savedItems);
    }
    return created;
}

} // namespace lumbrook::claw
