/*
 * Checks the scenery behind the claw machine: first that area templates build all their parts,
 * then that layers shift with the camera and pictures walk to and fro. The second test makes its
 * own small definition, so that shares, ends and speed are known numbers. Movement comes from
 * initialising with a camera and then updating by hand after each frame.
 */
#include "game/claw/config/claw_resources_loader.hpp"
#include "game/claw/machine/scenery.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace lumbrook::claw {
namespace {

using namespace engine;

TEST(LoadableBackgroundObjects, EveryAreaTemplateBuildsItsLayersAndWalkers) {
    for (const HubAreaType area : {HubAreaType::Home, HubAreaType::Yard, HubAreaType::Beach}) {
        const LoadableBackgroundObjects::Definition objects = ClawResourcesLoader::LoadClawBackgroundObjects(area);
        auto& scenery = test::AddNode().Add<LoadableBackgroundObjects>(objects);
        EXPECT_EQ(scenery.parallaxObjects.size(), objects.parallaxObjects.size()) << static_cast<int>(area);
        EXPECT_EQ(scenery.animatedObjects.size(), objects.animatedObjects.size()) << static_cast<int>(area);
        for (const BackgroundAnimation* animation : scenery.animatedObjects) {
            // The target point hangs under the walker's own node, so it moves along with it.
            EXPECT_EQ(animation->targetPoint->Parent(), &animation->GetNode()) << static_cast<int>(area);
        }
    }
}

TEST(LoadableBackgroundObjects, LayersFollowTheirShareAndPicturesTurnAtTheTargetPoint) {
    const LoadableBackgroundObjects::Definition objects{
        .parallaxObjects = {{.parallaxAmount = 0}, {.parallaxAmount = 0.5f}},
        .animatedObjects = {{.layer = 1,
                             .sprite = "claw/home/cloud",
                             .at = {-1, 0, 1},
                             .targetPoint = {1, 0},
                             .speed = 1,
                             .pingPong = true}}};
    Node& camera = test::AddNode("Camera");
    camera.SetLocalPosition({4, 0, 0});
    auto& scenery = test::AddNode().Add<LoadableBackgroundObjects>(objects);
    scenery.Init(camera);
    const Node& picture = scenery.animatedObjects[0]->spriteRenderer->GetNode();
    std::vector<float> turns;
    float lastScale = picture.LocalScale().x;
    // The frame limit keeps a picture that never turns from hanging the test.
    for (int frame = 0; frame < 400 && turns.size() < 2; ++frame) {
        test::StepFrames();
        scenery.UpdateManually();
        // A turn shows as a change of the horizontal scale, so the position noted is where the
        // picture flipped.
        if (picture.LocalScale().x != lastScale) {
            lastScale = picture.LocalScale().x;
            turns.push_back(picture.LocalPosition().x);
        }
    }
    EXPECT_EQ(scenery.parallaxObjects[0]->GetNode().LocalPosition().x, 0);
    // The layer moves by its share of the camera's 4 units: 0.5 * 4 = 2, and a share of 0 stays
    // put.
    EXPECT_FLOAT_EQ(scenery.parallaxObjects[1]->GetNode().LocalPosition().x, 2);
    // Guards the two reads below when fewer turns were seen.
    ASSERT_EQ(turns.size(), 2u);
    // The flip is seen only after a whole frame's step, hence the loose tolerance.
    EXPECT_NEAR(turns[0], 1, 0.1f);
    EXPECT_NEAR(turns[1], -1, 0.1f);
    // Two flips cancel out, so the picture faces its first way again.
    EXPECT_GT(picture.LocalScale().x, 0);
}

} // namespace
} // namespace lumbrook::claw
