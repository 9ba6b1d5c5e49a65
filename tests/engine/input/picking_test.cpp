/*
 * Places colliders in the scene and questions them with rays, sphere overlaps and trigger updates.
 * Shapes are read at their node's present position, turn and scale. Trigger events come from
 * comparing one UpdateTriggers call with the one before, so nothing is reported until it is
 * called.
 */
#include "engine/input/picking.hpp"

#include "engine/scene/scenes.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PickingTest : public testing::Test {
protected:
    static Node& At(Vec3 position) { return Scenes::Root().AddChild("Thing", position); }
};

TEST_F(PickingTest, RaysMeetEachShapeWhereItStandsNow) {
    // The largest scale counts for a sphere: radius 1 becomes 2, and the ray meets it at 10 - 2 =
    // 8.
    At({0, 0, 10}).Add<SphereCollider>(1.0f).GetNode().SetLocalScale({1, 2, 1});
    // Turned on its side, the capsule has a straight part from x 8 to 12 between round caps. At
    // 12.6 the ray is 0.6 past a cap's centre, where the cap is sqrt(1 - 0.36) = 0.8 deep, hence
    // 10 - 0.8 = 9.2.
    At({10, 0, 10}).Add<CapsuleCollider>(1.0f, 6.0f).GetNode().SetLocalAngle(90);
    // The turned box points an edge at the ray, 1.414 before its centre. One unit to the side its
    // face lies 0.414 deep, hence 9.586.
    At({20, 0, 10}).Add<BoxCollider>(Vec3(2)).GetNode().SetLocalEuler({0, 45, 0});

    constexpr float MISS = -1;
    // Rays that start inside a shape or beyond it count as misses.
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, 0}, 8},      {{2.1, 0, 0}, MISS},  {{0, 0, 9.5}, MISS},    {{0, 0, 13}, MISS},
        {{11.5, 0, 0}, 9},   {{12.6, 0, 0}, 9.2},  {{12.8, 0.8, 0}, MISS}, {{10, 1.1, 0}, MISS},
        {{21, 0, 0}, 9.586}, {{21.5, 0, 0}, MISS}, {{20, 1.1, 0}, MISS},
    };
    for (const auto& [origin, distance] : cases) {
        const auto hit = Picking::Raycast({origin, {0, 0, 1}});
        EXPECT_NEAR(hit ? hit->distance : MISS, distance, 0.001) << origin.x << ", " << origin.y << ", " << origin.z;
    }
}

TEST_F(PickingTest, QueriesKeepTheNearestAndSkipOtherLayersAndSwitchedOffColliders) {
    At({0, 0, 9}).Add<SphereCollider>();
    Collider& second = At({0, 0, 7}).Add<SphereCollider>();
    Collider& first = At({0, 0, 5}).Add<BoxCollider>();
    At({0, 0, 4}).Add<SphereCollider>(0.5f, ColliderDefinition{.layer = 3});
    At({0, 0, 4}).Add<SphereCollider>().SetEnabled(false);

    // Room for two of the three matching colliders, so the farthest, although added first, must be
    // the one left out.
    std::array<RayHit, 2> buffer;
    const auto hits = Picking::RaycastAll({}, buffer, 30, MaskOf(0));
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, &first);
    EXPECT_EQ(hits[1].collider, &second);
    EXPECT_FALSE(Picking::Raycast({}, 4.4f, MaskOf(0)));

    std::array<Collider*, 4> found{};
    // The numbers fit a box one unit wide: its nearest edge, at (0.5, 0.5, 4.5), is 0.707 away,
    // between the two radii.
    EXPECT_EQ(Picking::OverlapSphere({1, 1, 4.5}, 0.75f, found, MaskOf(0)).size(), 1U);
    EXPECT_EQ(Picking::OverlapSphere({1, 1, 4.5}, 0.65f, found, MaskOf(0)).size(), 0U);
}

TEST_F(PickingTest, ATriggerReportsEachEntryAndExitOnce) {
    Collider& water = At({0, 0, 0}).Add<BoxCollider>(Vec3(4), ColliderDefinition{.isTrigger = true});
    Node& swimmer = At({5, 0, 0});
    swimmer.Add<CapsuleCollider>(0.5f, 2.0f);
    std::string story;
    water.TriggerEntered.Subscribe(water, [&] { story += "in "; });
    water.TriggerExited.Subscribe(water, [&] { story += "out "; });

    // The water reaches to x 2 and the swimmer's radius is 0.5, so they touch below 2.5: in at
    // 2.4, still in at 0, out at 2.6, in again at 1.
    for (const float x : {5.0f, 2.4f, 0.0f, 2.6f, 1.0f}) {
        swimmer.SetPosition({x, 2.5, 0});
        Picking::UpdateTriggers();
    }
    EXPECT_EQ(story, "in out in ");

    water.TriggerExited.Subscribe(water, [&](Collider& other) { other.GetNode().Destroy(); });
    // Switching the swimmer off counts as leaving. The exit handler then destroys it, and the
    // update after it has been freed must not report it again.
    swimmer.SetActive(false);
    Picking::UpdateTriggers();
    Lifecycle::FreeDestroyed();
    Picking::UpdateTriggers();
    EXPECT_EQ(story, "in out in out ");
}

} // namespace
} // namespace engine
