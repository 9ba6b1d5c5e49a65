#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook::hub {

/// One row of a source's rates, keyed by `type`.
template <class T>
struct EnergyAccumulationData {
    /// A label for the balance editor; nothing reads it.
    std::string name;
    T type{};
    /// Energy per unit of the source.
    float chargeRate = 0;

    T Type() const { return type; }
    float ChargeRate() const { return chargeRate; }

    ENGINE_RECORD(name, type, chargeRate)
};

/// A merge of this kind adds a tenth of its rate; the best rate on a toy speeds the toy up.
struct EnergyAccumulationByPombleData : EnergyAccumulationData<PombleType> {};

/// The energy of one meal of this food.
struct EnergyAccumulationByFoodData : EnergyAccumulationData<FoodTypes> {};

/// A toy's rate while it is only occupied (`chargeRate`), while it is tapped, and how fast taps fill its meter.
struct EnergyAccumulationByToyData : EnergyAccumulationData<ToyType> {
    float useChargeRate = 0;
    float meterFillRate = 0;

    float UseChargeRate() const { return useChargeRate; }
    float MeterFillRate() const { return meterFillRate; }

    ENGINE_RECORD(name, type, chargeRate, useChargeRate, meterFillRate)
};

/// The factor on the energy of all the area's toys (`chargeRate`), and on top of it the bonus while few characters
/// live there and the factor once the area is complete.
struct EnergyAccumulationByArea : EnergyAccumulationData<HubAreaType> {
    float singleAdultBonusEnergyMultiplier = 1;
    float endGameEnergyMultiplier = 1;

    float SingleAdultBonusEnergyMultiplier() const { return singleAdultBonusEnergyMultiplier; }
    float EndGameEnergyMultiplier() const { return endGameEnergyMultiplier; }

    ENGINE_RECORD(name, type, chargeRate, singleAdultBonusEnergyMultiplier, endGameEnergyMultiplier)
};

/// How fast each source charges an area's battery. One unit of energy pays for one turn of the claw game.
///
/// The maps are built from the lists on first read and kept: the lists do not change once the data is loaded.
struct EnergyAccumulationDataHolder : AbTestDataObject {
    static constexpr std::string_view TYPE_NAME = "EnergyAccumulationDataHolder";

    /// The energy of the first claw game in Home.
    int initialEnergyAccumulation = 0;
    float maxEnergyAccumulationInHub = 0;
    /// The factor on a kind's rate when a blob is the best charger on a toy.
    float blobEnergyModifier = 1;
    /// The number of characters up to which the bonus multiplier applies.
    int bonusEnergyGainBlobsCountLimit = 0;
    std::vector<EnergyAccumulationByPombleData> chargeRatesByPombles;
    std::vector<EnergyAccumulationByToyData> chargeRatesByToys;
    std::vector<EnergyAccumulationByFoodData> chargeRatesByFood;
    std::vector<EnergyAccumulationByArea> chargeRatesByArea;

    int InitialEnergyAccumulation() const { return initialEnergyAccumulation; }
    float MaxEnergyAccumulationInHub() const { return maxEnergyAccumulationInHub; }
    int BonusEnergyGainBlobsCountLimit() const { return bonusEnergyGainBlobsCountLimit; }
    float BlobEnergyModifier() const { return blobEnergyModifier; }

    const engine::OrderedMap<PombleType, float>& ChargeRatesByPombles() const {
        return Keyed(_chargeRatesByPombles, chargeRatesByPombles, RateOf);
    }
    const engine::OrderedMap<ToyType, EnergyAccumulationByToyData>& ToysAccumulationData() const {
        return Keyed(_toysAccumulationData, chargeRatesByToys, Whole);
    }
    const engine::OrderedMap<FoodTypes, float>& ChargeRatesByFood() const {
        return Keyed(_chargeRatesByFood, chargeRatesByFood, RateOf);
    }
    const engine::OrderedMap<HubAreaType, EnergyAccumulationByArea>& AreaAccumulationData() const {
        return Keyed(_areaAccumulationData, chargeRatesByArea, Whole);
    }

    ENGINE_RECORD(initialEnergyAccumulation, maxEnergyAccumulationInHub, blobEnergyModifier,
                  bonusEnergyGainBlobsCountLimit, chargeRatesByPombles, chargeRatesByToys, chargeRatesByFood,
                  chargeRatesByArea)

private:
    /// Keys the rows in list order. A list holds each type once; should it not, the first row stands.
    template <class Key, class Value, class Row, class Project>
    static const engine::OrderedMap<Key, Value>& Keyed(std::optional<engine::OrderedMap<Key, Value>>& cache,
                                                       const std::vector<Row>& rows, Project project) {
        if (!cache) {
            cache.emplace();
            for (const Row& row : rows) {
                if (!cache->contains(row.type)) {
                    (*cache)[row.type] = project(row);
                }
            }
        }
        return *cache;
    }
    static constexpr auto RateOf = [](const auto& row) { return row.chargeRate; };
    static constexpr auto Whole = [](const auto& row) -> const auto& { return row; };

    mutable std::optional<engine::OrderedMap<PombleType, float>> _chargeRatesByPombles;
    mutable std::optional<engine::OrderedMap<ToyType, EnergyAccumulationByToyData>> _toysAccumulationData;
    mutable std::optional<engine::OrderedMap<FoodTypes, float>> _chargeRatesByFood;
    mutable std::optional<engine::OrderedMap<HubAreaType, EnergyAccumulationByArea>> _areaAccumulationData;
};

} // namespace lumbrook::hub
