#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"

namespace lumbrook::hub {

struct EnergyAccumulationByToyData {
    /// While it is only occupied, and while it is being tapped.
    float chargeRate = 0;
    float useChargeRate = 0;
    /// How fast taps fill its meter.
    float meterFillRate = 0;

    ENGINE_RECORD(chargeRate, useChargeRate, meterFillRate)
};

struct EnergyAccumulationByArea {
    /// The factor on the energy of all its toys.
    float chargeRate = 0;
    /// While few characters live there, and once it is complete.
    float singleAdultBonusEnergyMultiplier = 1;
    float endGameEnergyMultiplier = 1;

    ENGINE_RECORD(chargeRate, singleAdultBonusEnergyMultiplier, endGameEnergyMultiplier)
};

/// How fast each source charges an area's battery. One unit of energy pays for one turn of the claw game.
struct EnergyAccumulationDataHolder : AbTestDataObject {
    static constexpr std::string_view TYPE_NAME = "EnergyAccumulationDataHolder";

    /// The energy of the first claw game in Home.
    int initialEnergyAccumulation = 0;
    float maxEnergyAccumulationInHub = 0;
    /// The factor on a kind's rate when a blob is the best charger on a toy.
    float blobEnergyModifier = 1;
    /// The number of characters up to which the bonus multiplier applies.
    int bonusEnergyGainBlobsCountLimit = 0;
    engine::OrderedMap<PombleType, float> chargeRatesByPombles;
    engine::OrderedMap<ToyType, EnergyAccumulationByToyData> chargeRatesByToys;
    /// The energy of one meal.
    engine::OrderedMap<FoodTypes, float> chargeRatesByFood;
    engine::OrderedMap<HubAreaType, EnergyAccumulationByArea> chargeRatesByArea;

    ENGINE_RECORD(initialEnergyAccumulation, maxEnergyAccumulationInHub, blobEnergyModifier,
                  bonusEnergyGainBlobsCountLimit, chargeRatesByPombles, chargeRatesByToys, chargeRatesByFood,
                  chargeRatesByArea)
};

} // namespace lumbrook::hub
