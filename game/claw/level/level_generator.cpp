/*
 * Turns a level's spawn groups into a flat list of items with positions, without building any of
 * them. `WithSwappedGroups` can first shuffle the swappable groups among their own places;
 * `LaySpawnGroups` then runs one cursor over the groups, drawing each item by weight and stepping
 * right by its size. The order of the random draws decides the level, so moving a draw changes
 * what a given seed produces.
 */
#include "game/claw/level/level_generator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/claw/config/level_data.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/foundation/utils/collection_extensions.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;
using Groups = std::vector<ItemsSpawnData>;

// `GetRandomItemData` draws between 0 and this sum, so it must cover the same entries that are
// passed there.
float TotalWeight(const ItemsSpawnData& group) {
    float total = 0;
    for (const SpawnableItemData& entry : group.ItemsData()) {
        total += entry.SpawnWeight();
    }
    return total;
}

/// Lays groups one after the other from left to right, wrapping round at the wall.
class RowCursor {
public:
    // The ground is taken as centred on x = 0. A width of 10 with a padding of 1 gives a reach of
    // 4, so rows run from -4 to 4.
    RowCursor(const engine::OrderedMap<std::string, ItemTemplate>& fallbacks, float groundWidth, bool isBubble)
        : _fallbacks(fallbacks), _reach(groundWidth / 2 - ItemsManager::ITEMS_SPAWN_PADDING), _isBubble(isBubble) {}

    void Lay(const ItemsSpawnData& group, std::vector<LaidItem>& laid) {
        const float totalWeight = TotalWeight(group);
        // Without a positive weight there is nothing to draw from, so the group is skipped and the
        // cursor stays put. An empty group raises no error.
        if (group.TotalCount() > 0 && totalWeight <= 0) {
            Log::Error("The spawn group '{}' has no item of positive weight", group.groupName);
            return;
        }
        // A group goes on at the x where the last one stopped, but at its own height, which also
        // drops any rows added by wrapping.
        _position = {Clamp(_position.x, -_reach, _reach), group.SpawnHeight()};
        for (int index = 0; index < group.TotalCount(); ++index) {
            const ItemTemplate& item = TemplateOf(ItemsManager::GetRandomItemData(group.ItemsData(), totalWeight).item);
            laid.push_back({item, RecordOf(item, group)});
            Advance(item.radius, group.RadiusOffset());
        }
    }

private:
    // The swap comes after the weighted draw, so it doesn't alter the odds. An item without an
    // entry among the fallbacks stands in for itself.
    const ItemTemplate& TemplateOf(const ItemTemplate& item) const {
        if (!ItemFallbackHandler::IsFallbackEnabled(item.key)) {
            return item;
        }
        const ItemTemplate* fallback = _fallbacks.Find(item.key);
        return fallback ? *fallback : item;
    }

    // Loose items make no draw here and keep the default delay of -1, which marks them as loose.
    // The range holds its lower end in x and its upper end in y.
    SaveableItemData RecordOf(const ItemTemplate& item, const ItemsSpawnData& group) const {
        SaveableItemData record{.key = item.key, .position = _position};
        if (_isBubble) {
            const Vec2 delayRange = group.BubbleSpawnDelayRange();
            record.spawnDelay = Random::Range(delayRange.x, delayRange.y);
            record.bubbleSpawnItemsThreshold = group.BubbleSpawnItemsThreshold();
        }
        return record;
    }

    // At the right edge the overshoot carries over to a higher row. With a reach of 4, an item of
    // radius 0.5 at x = 3.8 and an offset of 0.1 lead to 4.4, which becomes -3.6, with y raised by
    // 0.5.
    void Advance(float radius, float offset) {
        _position.x += radius + offset;
        if (_position.x >= _reach) {
            _position = {_position.x - 2 * _reach, _position.y + radius};
        }
    }

    const engine::OrderedMap<std::string, ItemTemplate>& _fallbacks;
    float _reach;
    bool _isBubble;
    // Relies on `_reach` being declared above, since members are initialised in that order.
    SerializableVector2 _position{-_reach, 0};
};

} // namespace

// Fixed groups keep their places: with A fixed and B and C swappable, the result is A B C or A C
// B. `next` can't run past the end, because the same test picks the groups copied and the places
// filled.
Groups WithSwappedGroups(std::span<const ItemsSpawnData> groups) {
    Groups swappable;
    std::ranges::copy_if(groups, std::back_inserter(swappable), &ItemsSpawnData::IsSwappable);
    const Groups shuffled = CollectionExtensions::GetShuffledCopy(swappable);
    Groups swapped;
    for (auto next = shuffled.begin(); const ItemsSpawnData& group : groups) {
        swapped.push_back(group.IsSwappable() ? *next++ : group);
    }
    return swapped;
}

// One cursor serves the whole call, so x carries over between groups, while a new call starts at
// the left edge.
std::vector<LaidItem> LaySpawnGroups(std::span<const ItemsSpawnData> groups,
                                     const engine::OrderedMap<std::string, ItemTemplate>& fallbacks, float groundWidth,
                                     bool isBubble) {
    std::vector<LaidItem> laid;
    for (RowCursor cursor(fallbacks, groundWidth, isBubble); const ItemsSpawnData& group : groups) {
        cursor.Lay(group, laid);
    }
    return laid;
}

} // namespace lumbrook::claw
