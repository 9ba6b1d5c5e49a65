#pragma once

#include "game/claw/config/game_config.hpp"
#include "game/claw/config/level_data.hpp"
#include "game/claw/config/loadable_background_objects.hpp"
#include "game/claw/config/panel_skin_data.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"

/// Reads the tables under `content/ClawMinigame/`. Each function throws if its file is missing or malformed.
namespace lumbrook::claw::ClawResourcesLoader {

GameConfig LoadGameConfig();
std::vector<ItemTemplate> LoadItemTemplates();
LevelData LoadLevelData(HubAreaType area, LevelVariation variation);
SpawnablesData LoadSpawnablesData(HubAreaType area);
PanelSkinData LoadClawUISkinData(HubAreaType area);
LoadableBackgroundObjects LoadClawBackgroundObjects(HubAreaType area);
ClawGameSoundtrackData LoadSoundtrackData(HubAreaType area);

} // namespace lumbrook::claw::ClawResourcesLoader
