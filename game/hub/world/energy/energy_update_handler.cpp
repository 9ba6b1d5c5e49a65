/*
 * Tells whether the saved energy has reached the hub's maximum.
 */
#include "game/hub/world/energy/energy_update_handler.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"

namespace lumbrook::hub {

bool EnergyUpdateHandler::HasReachedMaxEnergy() const {
    // With a maximum of 10.5, 10 units fall short and 11 reach it.
    const auto wholeUnits = static_cast<float>(lumbrook::HubData().AccumulatedEnergy());
    return _energyAccumulationData.MaxEnergyAccumulationInHub() <= wholeUnits;
}

} // namespace lumbrook::hub
