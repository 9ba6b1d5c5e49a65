/*
 * Checks how many copies of one character are allowed, given the device's memory and the current
 * population, and that only one controller stays in the scene. Memory selects a set of entries,
 * and the population then selects one entry from that set.
 */
#include "game/hub/characters/population/character_threshold_controller.hpp"

#include "engine/platform/device.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

TEST(CharacterThresholds, FollowMemoryAndPopulationAtTheirEdges) {
    auto& controller = test::AddNode().Add<CharacterThresholdController>();
    // The first number of an expected entry is the population from which it applies: 25 characters
    // get the entry of 20, and exactly 20 already do.
    const struct {
        int megabytes;
        int characters;
        CharacterThresholdInfo limit;
    } cases[] = {{4000, 0, {0, 30}},  {4000, 29, {0, 30}}, {3073, 40, {40, 5}}, {3072, 25, {20, 3}},
                 {2049, 99, {30, 4}}, {2048, 20, {20, 3}}, {1536, 99, {10, 2}}, {1000, 10, {10, 2}}};
    for (const auto& [megabytes, characters, limit] : cases) {
        controller.CalculateCharacterThreshold(megabytes);
        EXPECT_EQ(controller.GetSameCharacterLimit(characters), limit) << megabytes << " MB, " << characters;
    }
}

TEST(CharacterThresholds, OneServesTheSceneAndASecondRemovesItself) {
    // Memory is set before the controller is added, because here it works out its thresholds
    // without being told to.
    engine::Device::SetMemoryMegabytes(3000);
    auto& first = test::AddNode("First").Add<CharacterThresholdController>();
    test::StepFrames();
    EXPECT_EQ(CharacterThresholdController::Instance(), &first);
    EXPECT_EQ(first.CharacterThresholds().size(), 3);
    EXPECT_EQ(first.GetSameCharacterLimit(25), CharacterThresholdInfo(20, 3));

    // A Ref turns empty once its node is destroyed, so it can be tested afterwards, where a plain
    // reference would dangle.
    engine::Ref<engine::Node> second = &test::AddNode("Second");
    second->Add<CharacterThresholdController>();
    test::StepFrames();
    EXPECT_EQ(CharacterThresholdController::Instance(), &first);
    EXPECT_FALSE(second);
}

} // namespace
} // namespace lumbrook::hub
