#pragma once

#include "game/claw/config/game_config.hpp"

#include <optional>

namespace lumbrook::claw {

/// Makes the game the harder, the more energy the player has left in the current area.
class DynamicDifficultyManager {
public:
    /// Set by every claw scene from its configuration.
    static inline bool IsEnabled = false;

    /// None while it is switched off.
    static std::optional<DifficultyTypes> TryGetDifficulty();
};

} // namespace lumbrook::claw
