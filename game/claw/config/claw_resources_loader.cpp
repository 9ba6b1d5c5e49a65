#include "game/claw/config/claw_resources_loader.hpp"

#include <algorithm>

namespace lumbrook::claw::ClawResourcesLoader {
namespace {

using engine::LoadContent;

/// Items that differ only in their key, which replaces "{}" in the sprite's name.
struct ItemFamily {
    std::vector<std::string> keys;
    ItemTemplate item;

    ENGINE_RECORD(keys, item)
};

struct SpawnablesFile {
    std::vector<std::string> spawnables;
    engine::OrderedMap<std::string, std::string> fallbacks;
    std::string bubbleSprite;

    ENGINE_RECORD(spawnables, fallbacks, bubbleSprite)
};

} // namespace

GameConfig LoadGameConfig() {
    return LoadContent<GameConfig>("ClawMinigame/GameConfig.json");
}

std::vector<ItemTemplate> LoadItemTemplates() {
    std::vector<ItemTemplate> templates;
    for (const ItemFamily& family : LoadContent<std::vector<ItemFamily>>("ClawMinigame/ItemTemplates.json")) {
        for (const std::string& key : family.keys) {
            ItemTemplate& item = templates.emplace_back(family.item);
            item.key = key;
            item.sprite = fmt::format(fmt::runtime(family.item.sprite), key);
        }
    }
    return templates;
}

LevelData LoadLevelData(HubAreaType area, LevelVariation variation) {
    return LoadContent<LevelData>(fmt::format("ClawMinigame/Spawnables/{0}/{0}LevelData{1}.json", area, variation));
}

SpawnablesData LoadSpawnablesData(HubAreaType area) {
    const auto file =
        LoadContent<SpawnablesFile>(fmt::format("ClawMinigame/Spawnables/{0}/{0}SpawnablesData.json", area));
    std::vector<ItemTemplate> templates = LoadItemTemplates();
    std::erase_if(templates,
                  [&](const ItemTemplate& item) { return std::ranges::count(file.spawnables, item.key) == 0; });
    return {std::move(templates), file.fallbacks, file.bubbleSprite};
}

PanelSkinData LoadClawUISkinData(HubAreaType area) {
    return LoadContent<PanelSkinData>(fmt::format("ClawMinigame/UI/{}PanelSkinData.json", area));
}

LoadableBackgroundObjects LoadClawBackgroundObjects(HubAreaType area) {
    return LoadContent<LoadableBackgroundObjects>(
        fmt::format("ClawMinigame/Backgrounds/{}LoadableBackgroundObjects.json", area));
}

} // namespace lumbrook::claw::ClawResourcesLoader
