#include "game/claw/config/spawnables_data.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace ItemFallbackHandler {

static bool IsFallbackEnabled(std::string_view key) {
    return key == engine::NameOf(ItemType::Material) && HubData().HasEnoughMaterials();
}

} // namespace ItemFallbackHandler

const ItemTemplate* SpawnablesData::Find(std::string_view key) const {
    const auto found = std::ranges::find(spawnables, key, &ItemTemplate::key);
    return found == spawnables.end() ? nullptr : &*found;
}

const std::string& SpawnablesData::SpriteOf(std::string_view key) const {
    const ItemTemplate* item = Find(key);
    return item ? item->sprite : throw std::out_of_range(fmt::format("The spawnables lack {}", key));
}

std::vector<std::string> SpawnablesData::GetSpawnableItemNames(ItemType type) const {
    std::vector<std::string> names;
    for (const ItemTemplate& item : spawnables) {
        if (item.type == type && std::ranges::count(names, item.key) == 0) {
            names.push_back(item.key);
        }
    }
    return names;
}

const ItemTemplate* SpawnablesData::TryGetSpawnableItemFallback(std::string_view key) const {
    const std::string* fallback = fallbacks.Find(key);
    return fallback && ItemFallbackHandler::IsFallbackEnabled(key) ? Find(*fallback) : nullptr;
}

const ItemTemplate* SpawnablesData::FindOrFallback(std::string_view key) const {
    const ItemTemplate* fallback = TryGetSpawnableItemFallback(key);
    return fallback ? fallback : Find(key);
}

} // namespace lumbrook::claw
