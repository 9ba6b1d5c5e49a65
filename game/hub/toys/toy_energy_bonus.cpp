/*
 * Works out how much a sparsely populated area boosts its toys: CountBlobs measures the population
 * and TryGetEnergyMultiplier turns that number into a factor, or into none.
 */
#include "game/hub/toys/toy_energy_bonus.hpp"

#include "engine/core/math.hpp"
#include "game/foundation/saved_data/chars_saved_data_manager_base.hpp"
#include "game/hub/toys/toys_manager.hpp"

namespace lumbrook::hub {

// One occupied capsule spot, three blobs and two adults make 1 + 3 + 2 * 2 = 8. Spots in other
// states are not counted.
int CountBlobs(const CharsSavedDataManagerBase& chars) {
    auto count = static_cast<int>(
        std::ranges::count(chars.CapsuleSpots(), CapsuleSpotState::Occupied, &CapsuleSpotData::CapsuleSpotState));
    for (const PombleType type : engine::ValuesOf<PombleType>()) {
        count += chars.BlobCount(type) + 2 * chars.AdultCount(type);
    }
    return count;
}

std::optional<float> TryGetEnergyMultiplier(int blobsCount, int blobsCountLimit, float bonus, bool isAreaComplete) {
    // A count equal to the limit still takes the sliding path below. One more blob ends the bonus,
    // or gives all of it back if the area is complete.
    if (blobsCount > blobsCountLimit) {
        return isAreaComplete ? std::optional(bonus) : std::nullopt;
    }
    // Crowding is the share of the way from the lower count to the limit: with 2 and 12, seven
    // blobs give 0.5. The limit must differ from the lower count, or this would divide by zero.
    const float crowding = engine::InverseLerp(ToysManager::ENERGY_MULTIPLIER_IGNORE_REDUCTION_CHARACTERS_COUNT,
                                               static_cast<float>(blobsCountLimit), static_cast<float>(blobsCount));
    // The coefficient stops the slide short of 1 if it is below 1. With a bonus of 3 and a product
    // of 0.5 the factor is 2.
    return engine::Lerp(bonus, 1.0F, ToysManager::ENERGY_MULTIPLIER_REDUCTION_COEFFICIENT * crowding);
}

} // namespace lumbrook::hub
