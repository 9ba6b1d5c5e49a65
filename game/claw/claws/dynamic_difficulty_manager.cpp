#include "game/claw/claws/dynamic_difficulty_manager.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook::claw {
namespace {

constexpr int HARD_MODE_ENERGY_THRESHOLD = 4;
constexpr int NORMAL_MODE_ENERGY_THRESHOLD = 3;

} // namespace

std::optional<DifficultyTypes> DynamicDifficultyManager::TryGetDifficulty() {
    if (!IsEnabled) {
        return std::nullopt;
    }
    const int energy = HubData().AccumulatedEnergy();
    if (energy >= HARD_MODE_ENERGY_THRESHOLD) {
        return DifficultyTypes::Hard;
    }
    return energy >= NORMAL_MODE_ENERGY_THRESHOLD ? DifficultyTypes::Normal : DifficultyTypes::Easy;
}

} // namespace lumbrook::claw
