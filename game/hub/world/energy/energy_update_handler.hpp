#pragma once

#include "engine/core/event.hpp"

namespace lumbrook::hub {

struct EnergyAccumulationDataHolder;

/// One source's line to the battery. The battery itself adds, clamps and saves the energy.
class EnergyUpdateHandler {
public:
    /// Raised with the energy gained.
    engine::Event<float> BatteryStatusUpdated;

    explicit EnergyUpdateHandler(const EnergyAccumulationDataHolder& energyAccumulationData)
        : _energyAccumulationData(energyAccumulationData) {}

    const EnergyAccumulationDataHolder& EnergyAccumulationData() const { return _energyAccumulationData; }
    void UpdateBatteryStatus(float energyGain) const { BatteryStatusUpdated.Raise(energyGain); }
    /// Counts whole units only.
    bool HasReachedMaxEnergy() const;

private:
    const EnergyAccumulationDataHolder& _energyAccumulationData;
};

} // namespace lumbrook::hub
