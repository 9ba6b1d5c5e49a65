/*
 * Builds the claw game's settings from JSON tables, most of them chosen by area. Level and
 * spawnables tables name their items only by key, so both loaders read the item templates afresh
 * on each call and look up every key in them. A key that has no template fails the whole load with
 * std::out_of_range.
 */
#include "game/claw/config/claw_resources_loader.hpp"

#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <span>

namespace lumbrook::claw::ClawResourcesLoader {

using engine::LoadContent;

namespace {

/// Items that differ only in their key, which replaces "{}" in the sprite's name.
struct ItemFamily {
    std::vector<std::string> keys;
    ItemTemplate item;

    ENGINE_RECORD(keys, item)
};

/// The clips by name; the area's ambience may be none.
struct SoundtrackFile {
    std::string soundtrack;
    std::vector<std::string> ambience;

    ENGINE_RECORD(soundtrack, ambience)
};

// The table as it is stored, with keys where SpawnablesData takes templates; `fallbacks` leads
// from one item's key to another's.
struct SpawnablesFile {
    std::vector<std::string> spawnables;
    engine::OrderedMap<std::string, std::string> fallbacks;
    std::string bubbleSprite;

    ENGINE_RECORD(spawnables, fallbacks, bubbleSprite)
};

} // namespace

GameConfig LoadGameConfig() {
    return LoadContent<GameConfig>(fmt::format("{}GameConfig.json", CLAW_RESOURCES));
}

std::vector<ItemTemplate> LoadItemTemplates() {
    std::vector<ItemTemplate> templates;
    const std::string path = fmt::format("{}ItemTemplates.json", CLAW_RESOURCES);
    for (const ItemFamily& family : LoadContent<std::vector<ItemFamily>>(path)) {
        for (const std::string& key : family.keys) {
            ItemTemplate& item = templates.emplace_back(family.item);
            // The record of ItemTemplate leaves out its key, so it can come only from the family's
            // list.
            item.key = key;
            // A sprite "Food_{}" with the key "Apple" becomes "Food_Apple". The pattern is known
            // only at run time, hence fmt::runtime, and a malformed one throws.
            item.sprite = fmt::format(fmt::runtime(family.item.sprite), key);
        }
    }
    return templates;
}

namespace {

// The result refers into `templates`, which must outlive it; of equal keys the first wins.
const ItemTemplate& TemplateOf(std::span<const ItemTemplate> templates, const std::string& key) {
    const auto found = std::ranges::find(templates, key, &ItemTemplate::key);
    return found != templates.end() ? *found : throw std::out_of_range(fmt::format("No item template {}", key));
}

} // namespace

LevelData LoadLevelData(HubAreaType area, LevelVariation variation) {
    auto level = LoadClawLevelAsset<LevelData>(area, "LevelData", engine::NameOf(variation));
    const std::vector<ItemTemplate> templates = LoadItemTemplates();
    // Goes through pointers so that both lists are changed in place; a list of values would fill
    // in copies.
    for (auto* groups : {&level.spawnData, &level.bubbleSpawnData}) {
        for (ItemsSpawnData& group : *groups) {
            for (SpawnableItemData& choice : group.itemsData) {
                // Until this assignment the choice holds a default item, a small coin without a
                // key.
                choice.item = TemplateOf(templates, choice.name);
            }
        }
    }
    return level;
}

SpawnablesData LoadSpawnablesData(HubAreaType area) {
    const auto file = LoadClawLevelAsset<SpawnablesFile>(area, "SpawnablesData");
    const std::vector<ItemTemplate> templates = LoadItemTemplates();
    // The return type is spelled out because a deduced one would copy the template at each lookup.
    const auto templateOf = [&](const std::string& key) -> const ItemTemplate& { return TemplateOf(templates, key); };
    SpawnablesData data{.areaType = area, .bubbleSprite = file.bubbleSprite};
    for (const std::string& key : file.spawnables) {
        data.spawnables.push_back({key, templateOf(key)});
    }
    // Both ends of a pair need a template, even if the fallback is never used.
    for (const auto& [key, fallback] : file.fallbacks) {
        data.fallbacks.push_back({key, templateOf(key), templateOf(fallback)});
    }
    return data;
}

PanelSkinData LoadClawUISkinData(HubAreaType area) {
    return LoadContent<PanelSkinData>(fmt::format("{}{}PanelSkinData.json", CLAW_UI_LOAD_PATH, area));
}

LoadableBackgroundObjects::Definition LoadClawBackgroundObjects(HubAreaType area) {
    return LoadContent<LoadableBackgroundObjects::Definition>(
        fmt::format("{}{}LoadableBackgroundObjects.json", CLAW_BACKGROUND_LOAD_PATH, area));
}

ClawGameSoundtrackData LoadSoundtrackData(HubAreaType area) {
    const auto file =
        LoadContent<SoundtrackFile>(fmt::format("{}{}ClawGameSoundtrackData.json", CLAW_SOUNDTRACKS_LOAD_PATH, area));
    ClawGameSoundtrackData data{{engine::AudioClip::Load(file.soundtrack), {}}, area};
    // Keeps the order of the file, and an empty list simply leaves the ambience empty.
    std::ranges::transform(file.ambience, std::back_inserter(data.ambience), &engine::AudioClip::Load);
    return data;
}

} // namespace lumbrook::claw::ClawResourcesLoader
