#include "game/hub/characters/population/character_threshold_controller.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

TEST(CharacterThresholds, FollowMemoryAndPopulationAtTheirEdges) {
    const struct {
        int megabytes;
        int characters;
        CharacterThresholdInfo limit;
    } cases[] = {{4000, 0, {0, 30}},  {4000, 29, {0, 30}}, {3073, 40, {40, 5}}, {3072, 25, {20, 3}},
                 {2049, 99, {30, 4}}, {2048, 20, {20, 3}}, {1536, 99, {10, 2}}, {1000, 10, {10, 2}}};
    for (const auto& [megabytes, characters, limit] : cases) {
        EXPECT_EQ(CharacterThresholdController(megabytes).GetSameCharacterLimit(characters), limit)
            << megabytes << " MB, " << characters;
    }
}

} // namespace
} // namespace lumbrook::hub
