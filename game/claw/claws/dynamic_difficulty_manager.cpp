/*
 * Turns the energy left into a difficulty: 4 or more gives `Hard`, exactly 3 `Normal` and less
 * `Easy`, which is written first so that the result is always set.
 */
#include "game/claw/claws/dynamic_difficulty_manager.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook::claw {

bool DynamicDifficultyManager::TryGetDifficulty(DifficultyTypes& difficulty) {
    difficulty = DifficultyTypes::Easy;
    if (!IsEnabled) {
        return false;
    }
    const int energy = HubData().AccumulatedEnergy();
    if (energy >= HARD_MODE_ENERGY_THRESHOLD) {
        difficulty = DifficultyTypes::Hard;
    } else if (energy == NORMAL_MODE_ENERGY_THRESHOLD) {
        difficulty = DifficultyTypes::Normal;
    }
    return true;
}

} // namespace lumbrook::claw
