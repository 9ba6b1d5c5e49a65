#pragma once

#include "game/claw/config/game_config.hpp"

#include <optional>

/// Makes the game the harder, the more energy the player has left in the current area.
namespace lumbrook::claw::DynamicDifficultyManager {

void SetEnabled(bool isEnabled);
/// None while it is switched off.
std::optional<DifficultyTypes> TryGetDifficulty();

} // namespace lumbrook::claw::DynamicDifficultyManager
