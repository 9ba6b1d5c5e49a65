#pragma once

#include "game/foundation/tracking/ab_testing_manager.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/food/food_items_data.hpp"
#include "game/hub/world/house/house_data.hpp"

namespace lumbrook::hub {

/// The tuning of one hub area, from `balance/hub/`.
struct AreaBalance {
    BalanceVariants<EnergyAccumulationDataHolder> energy;
    BalanceVariants<HatchTimesData> hatchTimes;
    std::vector<SpotData> spots;
    /// Those that its coin shop sells.
    std::vector<FoodTypes> availableFoods;

    ENGINE_RECORD(energy, hatchTimes, spots, availableFoods)
};

/// Both are read once, and live as long as the process.
const AreaBalance& BalanceOf(HubAreaType area);
const FoodItemsData& FoodCatalogue();

} // namespace lumbrook::hub
