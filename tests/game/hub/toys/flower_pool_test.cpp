/*
 * Plays splashes of different strengths through a manager that shares three effects, and reads
 * back from each skeleton which animation it was given. Strength selects the animation, while the
 * order of calls alone selects the effect.
 */
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/effects/water_squirt_fx.hpp"
#include "game/hub/toys/beach/flower_pool.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

TEST(FlowerPoolSplashes, TakeTurnsAndSplashHarderWithStrength) {
    engine::Node& pool = test::AddNode("Pool");
    std::vector<WaterSquirtFX*> splashes;
    for (int i = 0; i < 3; ++i) {
        splashes.push_back(&pool.AddChild("Splash").Add<WaterSquirtFX>());
    }
    FlowerPool::WaterSplashFXManager manager(splashes);
    // Gives the name of the animation on track 0, or an empty string when nothing has been set
    // there.
    const auto playing = [&](int splash) {
        const engine::SkeletonRenderer& rig = *splashes[splash]->GetNode().Get<engine::SkeletonRenderer>();
        const engine::Animation* animation = rig.Tracks().Current(0).GetAnimation();
        return animation ? animation->name : std::string();
    };

    // A touch, a weak and a basic splash, then jumps: each goes to the next splash, round and round.
    const std::pair<float, const char*> CASES[] = {
        {0, "WeakSplash"}, {0.2F, "BasicSplash"}, {0.5F, "StrongSplash"}, {0.1F, "WeakSplash"}, {1, "StrongSplash"}};
    // Five turns over three splashes visit 0, 1, 2, 0, 1. Splash 1 therefore has to change from
    // BasicSplash to StrongSplash, while splash 2 keeps the animation of its only turn.
    for (int turn = 0; turn < 5; ++turn) {
        manager.PlayEffect(CASES[turn].first);
        EXPECT_EQ(playing(turn % 3), CASES[turn].second) << turn;
    }
    EXPECT_EQ(playing(2), "StrongSplash") << "the third splash is not played again before its turn";
    EXPECT_EQ(splashes[0]->GetNode().Get<engine::SkeletonRenderer>()->SortingOrder(), 1);
}

} // namespace
} // namespace lumbrook::hub
