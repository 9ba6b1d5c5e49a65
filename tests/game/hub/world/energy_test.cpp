/*
 * Parses energy settings from JSON text and reads them back as tables keyed by type, then drives
 * the handler that compares the saved energy with the parsed maximum. Parse turns literal text
 * into a holder, and the handler works on that same holder instead of a copy. The energy itself
 * lives in the global saved data, so the second test resets that before it builds a handler.
 */
#include "engine/storage/json.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/energy/energy_update_handler.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

// The text must be valid JSON, as the parse result is dereferenced at once. Lists may be left out:
// the second test gives nothing but the maximum.
EnergyAccumulationDataHolder Parse(std::string_view text) {
    EnergyAccumulationDataHolder holder;
    EXPECT_TRUE(FromJson(*Json::Parse(text), holder));
    return holder;
}

TEST(HubEnergy, RowsAreKeyedByTheirTypeInListOrder) {
    const EnergyAccumulationDataHolder holder = Parse(R"({
        "maxEnergyAccumulationInHub": 5,
        "chargeRatesByPombles": [{"name": "first", "type": "Spark", "chargeRate": 0.7},
                                 {"type": "Clover", "chargeRate": 0.55}, {"type": "Spark", "chargeRate": 9}],
        "chargeRatesByFood": [{"type": "Donut", "chargeRate": 0.3}],
        "chargeRatesByToys": [{"type": "Cactus", "chargeRate": 0.01, "useChargeRate": 0.03, "meterFillRate": 0.3}],
        "chargeRatesByArea": [{"type": "Yard", "chargeRate": 0.25, "singleAdultBonusEnergyMultiplier": 2,
                               "endGameEnergyMultiplier": 1.5}]})");

    const auto& byPombles = holder.ChargeRatesByPombles();
    // The same address on both calls means the table is kept, so references into it stay usable
    // between calls.
    EXPECT_EQ(&byPombles, &holder.ChargeRatesByPombles());
    ASSERT_EQ(byPombles.size(), 2U);
    EXPECT_EQ(byPombles.begin()->first, PombleType::Spark);
    // A type listed twice keeps its first row.
    EXPECT_FLOAT_EQ(byPombles.at(PombleType::Spark), 0.7F);
    EXPECT_FLOAT_EQ(holder.ChargeRatesByFood().at(FoodTypes::Donut), 0.3F);

    const EnergyAccumulationByToyData& cactus = holder.ToysAccumulationData().at(ToyType::Cactus);
    EXPECT_FLOAT_EQ(cactus.ChargeRate(), 0.01F);
    EXPECT_FLOAT_EQ(cactus.UseChargeRate(), 0.03F);
    EXPECT_FLOAT_EQ(cactus.MeterFillRate(), 0.3F);
    const EnergyAccumulationByArea& yard = holder.AreaAccumulationData().at(HubAreaType::Yard);
    EXPECT_EQ(yard.Type(), HubAreaType::Yard);
    EXPECT_FLOAT_EQ(yard.SingleAdultBonusEnergyMultiplier(), 2);
    EXPECT_FLOAT_EQ(yard.EndGameEnergyMultiplier(), 1.5F);
}

TEST(HubEnergy, OnlyWholeUnitsFillTheBatteryAndNoListenerMeansNoEnergy) {
    quillora::SavedData::Init();
    const EnergyAccumulationDataHolder holder = Parse(R"({"maxEnergyAccumulationInHub": 5})");
    EnergyUpdateHandler handler(holder);
    EXPECT_EQ(&handler.EnergyAccumulationData(), &holder);

    // Whole units are compared with the maximum: 4.99 counts as 4, which is below 5.
    lumbrook::HubData().SetEnergy(4.99F);
    EXPECT_FALSE(handler.HasReachedMaxEnergy());
    handler.UpdateBatteryStatus(1);
    // Progress is the part beyond the whole units, 0.99 here, so the 4 is added back before
    // comparing.
    EXPECT_NEAR(lumbrook::HubData().AccumulatedEnergyProgress() + 4, 4.99F, 0.001F);

    float heard = 0;
    // Declared after heard, so it is destroyed first and the subscription cannot outlive the
    // variable it writes to.
    const Lifetime listener;
    handler.BatteryStatusUpdated.Subscribe(listener, [&heard](float gain) { heard += gain; });
    handler.UpdateBatteryStatus(0.25F);
    EXPECT_FLOAT_EQ(heard, 0.25F);

    lumbrook::HubData().SetEnergy(5);
    EXPECT_TRUE(handler.HasReachedMaxEnergy());
}

} // namespace
} // namespace lumbrook::hub
