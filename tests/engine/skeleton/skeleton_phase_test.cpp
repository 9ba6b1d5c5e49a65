/*
 * Pins down the order of work within a frame: tweens, then rigs, then bone followers, then late
 * updates. A tween starts or stops the rig, the rig moves its bones, a follower copies a bone, and
 * a watcher records what a late update sees.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/frames.hpp"

namespace engine {
namespace {

struct LateWatcher final : Component {
    void OnLateUpdate() override { seen = GetNode().Position(); }
    Vec3 seen{0};
};

TEST(SkeletonPhase, RigsRunAfterTweensAndFollowersBeforeLateUpdates) {
    // Made in the opposite order to that in which they must run.
    Node& tip = test::AddNode("Tip");
    const auto& watcher = tip.Add<LateWatcher>();
    auto& follower = tip.Add<BoneFollower>(BoneFollower::Definition{});
    auto& rig = test::AddNode("Rig").Add<SkeletonRenderer>("bench/figure");
    follower.SetTarget(&rig, "d0");
    tween::Delay(rig, 0, [&rig] { rig.Tracks().Play(0, "Swing", true); });

    test::StepFrames();
    // The tween started the track in this same frame; had the rig run first, the time would still
    // be 0.
    EXPECT_FLOAT_EQ(rig.Tracks().Current(0).TrackTime(), Time::Delta());
    EXPECT_EQ(watcher.seen, rig.BoneWorldPosition("d0"));

    tween::Delay(rig, 0, [&rig] { rig.GetNode().SetActive(false); });
    test::StepFrames();
    // Switched off by a tween, the rig no longer advances in that frame, so its time stays at one
    // step.
    EXPECT_FLOAT_EQ(rig.Tracks().Current(0).TrackTime(), Time::Delta());
}

} // namespace
} // namespace engine
