#pragma once

#include "game/claw/level/claw_saveable_items_data.hpp"

namespace lumbrook::claw {

struct LevelData;

/// Draws a new level for a machine whose ground is so wide. A group with nothing to choose from, and an item that the
/// area lacks, are logged and left out.
ClawSaveableItemsData CreateNewLevel(const LevelData& level, const SpawnablesData& spawnables, float groundWidth);

} // namespace lumbrook::claw
