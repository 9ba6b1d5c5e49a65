/*
 * Runs particle effects through simulated frames and checks how many particles live, where they
 * are drawn and when the system stops. AddSystem builds a system from layer settings, the frame
 * helpers move time on, and MiddleOfDrawing reads positions back from the drawn vertices.
 */
#include "engine/particles/particle_system.hpp"

#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gives the layers a common sprite, so that the tests state only the settings they are about.
ParticleSystem& AddSystem(std::vector<ParticleLayer> layers) {
    for (ParticleLayer& layer : layers) {
        layer.sprites = {"particles/dot"};
    }
    return test::AddNode().Add<ParticleSystem>(ParticleEffect{std::move(layers)});
}

// The mean of a particle's corners is its centre, so with one particle this is its position. At
// least one must be drawn, as the sum is divided by the vertex count.
Vec3 MiddleOfDrawing(ParticleSystem& system) {
    DrawList list;
    list.Reset({});
    system.Draw(list);
    Vec3 sum{0};
    for (const DrawList::PackedVertex& vertex : list.Vertices()) {
        sum += vertex.position;
    }
    return sum / static_cast<float>(list.Vertices().size());
}

TEST(ParticleSystem, StopsOnceWhenTheLastChildHasDied) {
    ParticleSystem& system = AddSystem({{.bursts = {{0, 5}}, .lifetime = {0.2F, 0.2F}}, {.bursts = {{0.5F, 2}}}});
    int stops = 0;
    system.Stopped.Subscribe(system, [&] { ++stops; });
    // Replaces the burst of 5 before the first frame has emitted it.
    system.SetFirstBurstCount(9);

    test::StepFrames();
    EXPECT_EQ(system.ParticleCount(), 9);
    test::StepSeconds(1);
    // The nine lived 0.2 seconds; the two left are from the second layer's burst at 0.5. The
    // system may not stop between the layers, nor before these two are gone.
    EXPECT_EQ(system.ParticleCount(), 2);
    EXPECT_FALSE(system.IsStopped());
    test::StepSeconds(1);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(stops, 1);
}

TEST(ParticleSystem, ALoopFollowsItsSettingsAndRunsOutAfterStopEmitting) {
    ParticleSystem& system = AddSystem({{.loop = true, .rate = 10, .bursts = {{0, 100}}, .lifetime = {9, 9}}});
    test::StepSeconds(1.55F);
    // Two bursts of 100, as the loop has come round once, and 15 from a rate of 10 over 1.55
    // seconds.
    EXPECT_EQ(system.ParticleCount(), 215);

    // Changed while running: there is room for only 5 more, although the rate alone would add 10.
    system.Main().maxParticles = 220;
    test::StepSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 220);

    system.StopEmitting();
    // Half a second now ages particles by 5, too little for a lifetime of 9; the second half
    // brings them to 10 and ends the youngest.
    system.SetSimulationSpeed(10);
    test::StepSeconds(0.5F);
    EXPECT_FALSE(system.IsStopped());
    test::StepSeconds(0.5F);
    EXPECT_TRUE(system.IsStopped());
}

TEST(ParticleSystem, OnlyWorldSpaceParticlesStayBehind) {
    for (const bool worldSpace : {false, true}) {
        ParticleSystem& system = AddSystem({{.bursts = {{0, 1}}, .offset = {0, 1}, .worldSpace = worldSpace}});
        // The offset grows with the node, from 1 to 2. The later move must carry along only the
        // particle that is not in world space.
        system.GetNode().SetLocalScale(2);
        test::StepFrames();
        system.GetNode().SetPosition({5, 0, 0});
        test::StepFrames();
        EXPECT_NEAR(MiddleOfDrawing(system).x, worldSpace ? 0 : 5, 0.05);
        EXPECT_NEAR(MiddleOfDrawing(system).y, 2, 0.05);
    }
}

TEST(ParticleSystem, ASteadyVelocityIsNeitherSlowedNorBentAndTurnsWithAMirroredNode) {
    for (const float side : {1.0F, -1.0F}) {
        // Drag would eat into an ordinary velocity, but the steady one must still cover 3 units in
        // a second, to the left when the node is mirrored.
        ParticleSystem& system =
            AddSystem({{.bursts = {{0, 1}}, .lifetime = {9, 9}, .gravity = 4, .drag = 6, .velocityOverLife = {3, 0}}});
        system.GetNode().SetLocalScale({side, 1, 1});
        test::StepFrames();
        const Vec3 born = MiddleOfDrawing(system);
        test::StepSeconds(1);
        const Vec3 moved = MiddleOfDrawing(system) - born;
        EXPECT_NEAR(moved.x, 3 * side, 0.1) << side;
        EXPECT_LT(moved.y, -0.5F) << "gravity still pulls, beside the steady velocity";
    }
}

} // namespace
} // namespace engine
