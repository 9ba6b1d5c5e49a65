#pragma once

#include "engine/storage/record.hpp"
#include "game/claw/config/game_config.hpp"
#include "game/claw/config/level_data.hpp"
#include "game/claw/config/loadable_background_objects.hpp"
#include "game/claw/config/panel_skin_data.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"

#include <string_view>

/// Reads the tables under `content/ClawMinigame/`. Each function throws if its file is missing or malformed.
namespace lumbrook::claw::ClawResourcesLoader {

inline constexpr std::string_view CLAW_RESOURCES = "ClawMinigame/";
inline constexpr std::string_view CLAW_SPAWNABLES_LOAD_PATH = "ClawMinigame/Spawnables/";
inline constexpr std::string_view CLAW_BACKGROUND_LOAD_PATH = "ClawMinigame/Backgrounds/";
inline constexpr std::string_view CLAW_UI_LOAD_PATH = "ClawMinigame/UI/";
inline constexpr std::string_view CLAW_SOUNDTRACKS_LOAD_PATH = "ClawMinigame/Soundtracks/";

/// An area's table of that type, and of that variation if it has several.
template <class Asset>
Asset LoadClawLevelAsset(HubAreaType area, std::string_view typeName, std::string_view variation = "") {
    return engine::LoadContent<Asset>(
        fmt::format("{0}{1}/{1}{2}{3}.json", CLAW_SPAWNABLES_LOAD_PATH, area, typeName, variation));
}

GameConfig LoadGameConfig();
std::vector<ItemTemplate> LoadItemTemplates();
LevelData LoadLevelData(HubAreaType area, LevelVariation variation);
SpawnablesData LoadSpawnablesData(HubAreaType area);
PanelSkinData LoadClawUISkinData(HubAreaType area);
LoadableBackgroundObjects::Definition LoadClawBackgroundObjects(HubAreaType area);
ClawGameSoundtrackData LoadSoundtrackData(HubAreaType area);

} // namespace lumbrook::claw::ClawResourcesLoader
