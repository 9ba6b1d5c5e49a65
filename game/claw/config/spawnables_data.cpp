/*
 * Looks up the items of one area by key, with two maps made from the vectors of the table on the
 * first request. A later change to those vectors does not reach a map that is already built. The
 * pointers and references handed out lead into these maps, so they last only until the table is
 * assigned anew or destroyed.
 */
#include "game/claw/config/spawnables_data.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace ItemFallbackHandler {

bool IsFallbackEnabled(std::string_view key) {
    return key == engine::NameOf(ItemType::Material) && HubData().HasEnoughMaterials();
}

} // namespace ItemFallbackHandler

namespace {

template <class Entry, class Member>
engine::OrderedMap<std::string, ItemTemplate> MapByItemKey(const std::vector<Entry>& entries, Member value) {
    engine::OrderedMap<std::string, ItemTemplate> map;
    for (const Entry& entry : entries) {
        if (!map.Find(entry.item.key)) {
            map[entry.item.key] = entry.*value;
        }
    }
    return map;
}

} // namespace

const engine::OrderedMap<std::string, ItemTemplate>& SpawnablesData::SpawnableItems() const {
    if (!spawnableItemsMap) {
        spawnableItemsMap = MapByItemKey(spawnables, &Spawnable::item);
    }
    return *spawnableItemsMap;
}

const engine::OrderedMap<std::string, ItemTemplate>& SpawnablesData::FallbackItems() const {
    if (!fallbackItemsMap) {
        fallbackItemsMap = MapByItemKey(fallbacks, &SpawnableFallback::fallback);
    }
    return *fallbackItemsMap;
}

const std::string& SpawnablesData::SpriteOf(std::string_view key) const {
    const ItemTemplate* item = SpawnableItems().Find(key);
    return item ? item->sprite : throw std::out_of_range(fmt::format("The spawnables lack {}", key));
}

std::vector<std::string> SpawnablesData::GetSpawnableItemNames(ItemType type) const {
    std::vector<std::string> names;
    for (const auto& [key, item] : SpawnableItems()) {
        if (item.type == type) {
            names.push_back(key);
        }
    }
    return names;
}

const ItemTemplate* SpawnablesData::TryGetSpawnableItemFallback(std::string_view key) const {
    const ItemTemplate* fallback = FallbackItems().Find(key);
    // The condition is asked on each call, so the answer for one key can change while the map
    // stays the same.
    return fallback && ItemFallbackHandler::IsFallbackEnabled(key) ? fallback : nullptr;
}

const ItemTemplate* SpawnablesData::FindOrFallback(std::string_view key) const {
    const ItemTemplate* item = SpawnableItems().Find(key);
    const ItemTemplate* fallback = item ? TryGetSpawnableItemFallback(item->key) : nullptr;
    return fallback ? fallback : item;
}

} // namespace lumbrook::claw
