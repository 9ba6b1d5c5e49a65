/*
 * Steps the physics world through frames and reads the outcome back from node positions and
 * contact or trigger events. The helpers build a body on a fresh node, and the tests then change
 * bodies, parents and settings between steps or inside handlers. Node and body stay in step both
 * ways: moving a node moves its body, and simulation moves the node.
 */
#include "engine/physics/effector.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/node.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Without a definition the body is a ball that falls; the heights it rests at fit a radius of 0.5.
RigidBody& AddBody(Vec2 position, const RigidBodyDefinition& definition = {}) {
    Node& node = test::AddNode();
    node.SetPosition({position, 0});
    return node.Add<RigidBody>(definition);
}

/// Its top is at height 0.
RigidBody& AddFloor() {
    return AddBody({0, -0.1f}, {.type = BodyType::Static, .shape = BoxShape{{20, 0.2f}}});
}

float HeightOf(const RigidBody& body) {
    return body.GetNode().Position().y;
}

TEST(Physics, AFastBallLandsOnAThinFloorUntilItIgnoresIt) {
    RigidBody& floor = AddFloor();
    RigidBody& ball = AddBody({0, 5});
    // Even at a hundred steps a second the ball would travel 0.9 in one step, far more than the
    // floor's thickness of 0.2, so testing only the end positions would let it through.
    ball.SetVelocity({0, -90});
    test::StepSeconds(1);
    EXPECT_NEAR(HeightOf(ball), 0.5f, 0.03f);

    // The ball already rests on the floor, so the existing contact must give way too.
    floor.IgnoreCollision(ball, true);
    test::StepSeconds(1);
    EXPECT_LT(HeightOf(ball), -2);

    floor.IgnoreCollision(ball, false);
    ball.GetNode().SetPosition({0, 2, 0});
    test::StepSeconds(1);
    EXPECT_NEAR(HeightOf(ball), 0.5f, 0.03f);
}

TEST(Physics, ABallInACupIsCarriedByItsNewParent) {
    // An open V with 45 degree sides, in which the ball settles at the bottom.
    RigidBody& cup = AddBody({0, 0}, {.type = BodyType::Kinematic, .shape = RodShape{{{-1, 1}, {0, 0}, {1, 1}}}});
    RigidBody& ball = AddBody({0, 1});
    ball.GetNode().SetParent(cup.GetNode());
    for (int frame = 1; frame <= 60; ++frame) {
        // The ball is a child of the cup and is also pushed by it; it must end up moved once, not
        // twice.
        cup.GetNode().SetPosition(Vec3(0.2f, 0.1f, 0) * static_cast<float>(frame));
        test::StepFrames();
    }
    EXPECT_NEAR(ball.GetNode().Position().x, 12, 0.05f);
    // The cup ends at height 6. The remaining 0.85 is 0.6 times the root of 2, which fits the
    // ball's radius plus 0.1 for the rod.
    EXPECT_NEAR(HeightOf(ball), 6.85f, 0.05f);
}

TEST(Physics, ATriggerReportsARestingBodyOnceEachTimeItIsSwitchedOn) {
    AddBody({0, 0}, {.type = BodyType::Kinematic});
    RigidBody& trigger = AddBody({0.5f, 0}, {.type = BodyType::Kinematic, .isTrigger = true});
    int entered = 0;
    trigger.TriggerEntered.Subscribe(trigger, [&] { ++entered; });
    test::StepFrames(10);
    EXPECT_EQ(entered, 1);

    // Off and on with no frame between them still has to count as a new entry, though neither body
    // moved.
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    test::StepFrames(10);
    EXPECT_EQ(entered, 2);
}

TEST(Physics, AContactHandlerMayChangeAndDestroyBodies) {
    const Ref<RigidBody> floor = AddFloor();
    RigidBody& ball = AddBody({0, 1});
    // Both changes come from inside the contact report. Frozen at the touch, the ball stays near
    // 0.5 although its floor is gone.
    ball.ContactBegan.Subscribe(ball, [&](RigidBody& other) {
        ball.SetType(BodyType::Static);
        other.GetNode().Destroy();
    });
    test::StepSeconds(2);
    EXPECT_FALSE(floor);
    EXPECT_NEAR(HeightOf(ball), 0.5f, 0.1f);
}

TEST(Physics, AFieldLiftsALightBallButNotAHeavyOne) {
    AddFloor();
    RigidBody& light = AddBody({-1, 0.5f}, {.mass = 0.5f});
    RigidBody& heavy = AddBody({1, 0.5f}, {.mass = 3});
    // The mass must outlast a change of type.
    heavy.SetType(BodyType::Kinematic);
    heavy.SetType(BodyType::Dynamic);
    RigidBody& zone = AddBody({0, 4}, {.type = BodyType::Kinematic, .shape = CircleShape{6}, .isTrigger = true});
    // A negative force pulls towards the centre. 15 accelerates a mass of 0.5 by 30 but a mass of
    // 3 by only 5, too little to overcome gravity.
    zone.GetNode().Add<PointEffector>(zone, 5.0f).SetForceMagnitude(-15);
    test::StepSeconds(3);
    EXPECT_NEAR(HeightOf(light), 4, 0.3f);
    EXPECT_LT(HeightOf(heavy), 0.6f);
}

} // namespace
} // namespace engine
