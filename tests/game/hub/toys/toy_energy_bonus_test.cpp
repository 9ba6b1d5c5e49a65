/*
 * Checks an energy multiplier that shrinks as an area fills with blobs.
 */
#include "game/hub/toys/toy_energy_bonus.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

TEST(ToyEnergyBonus, FadesAsTheAreaFillsAndReturnsWhenItIsComplete) {
    // Up to 2 of 10 the full 2 holds, then it falls evenly to 1.1 at 10; 6 is halfway, so (2 +
    // 1.1) / 2 = 1.55.
    const std::pair<int, float> CASES[] = {{0, 2}, {2, 2}, {6, 1.55F}, {10, 1.1F}};
    for (const auto& [blobs, multiplier] : CASES) {
        EXPECT_NEAR(TryGetEnergyMultiplier(blobs, 10, 2, false).value(), multiplier, 1e-5) << blobs;
    }
    EXPECT_EQ(TryGetEnergyMultiplier(11, 10, 2, false), std::nullopt);
    EXPECT_EQ(TryGetEnergyMultiplier(11, 10, 2, true), 2);
}

} // namespace
} // namespace lumbrook::hub
