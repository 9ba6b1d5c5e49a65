#pragma once

#include "game/claw/config/game_config.hpp"

namespace lumbrook::claw {

/// Makes the game the harder, the more energy the player has left in the current area.
class DynamicDifficultyManager {
public:
    static constexpr int HARD_MODE_ENERGY_THRESHOLD = 4;
    static constexpr int NORMAL_MODE_ENERGY_THRESHOLD = 3;

    /// Set by every claw scene from its configuration.
    static inline bool IsEnabled = false;

    /// False while it is switched off, with `difficulty` left at `Easy`.
    static bool TryGetDifficulty(DifficultyTypes& difficulty);
};

} // namespace lumbrook::claw
