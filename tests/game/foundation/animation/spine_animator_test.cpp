/*
 * Plays, queues, clears and resets animations on a skeleton by enum key, then looks at what the
 * tracks hold and where the hand bone ends up. The fixture reads a table of rows from the hint
 * rig, adds one row whose key and animation differ, and builds the animator from it. One test
 * works on such a table alone, without a skeleton. The bone is read after stepped frames or
 * straight after a reset, which takes effect within the call.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/ui/hints/hint_animations.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {

ENGINE_ENUM(PointingAnimations, Swipe, Tap, Wink, Point);

namespace {

using namespace engine;

struct PointingAnimationData final : SpineAnimationData<PointingAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct PointingAnimationsDataHolder final : SpineAnimationsDataHolder<PointingAnimationData, PointingAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
using PointingAnimator =
    SpineSkeletonAnimatorBase<PointingAnimationsDataHolder, PointingAnimationData, PointingAnimations>;

/// The pointing hand, played only through the interface that other code sees. Its table is the rig's own but for
/// `Point`, which stands for the rig's tap.
struct Animator : testing::Test {
    SkeletonRenderer& skeleton = test::AddNode("Hand").Add<SkeletonRenderer>(HINT_RIG);
    // The skeleton has to stay declared above this member: members are initialised in order of
    // declaration, and the lambda, called on the spot, already reads the skeleton's rig.
    ISpineSkeletonAnimator<PointingAnimations>& animator = skeleton.GetNode().Add<PointingAnimator>(skeleton, [this] {
        PointingAnimationsDataHolder table = AnimationsOfRig<PointingAnimationsDataHolder>(skeleton.GetRig());
        // The table builds its lookup once from this list, so the extra row has to be in before
        // the first lookup.
        table.animationList.emplace_back("Point", PointingAnimations::Point, "Tap");
        return table;
    }());

    /// In world units, a hundred pixels each.
    float HandX() const { return skeleton.BoneWorldPosition("hand").x; }
};

TEST_F(Animator, PlaysAndQueuesByKeyAndLogsAMissingOne) {
    EXPECT_TRUE(animator.PlayAnimation(PointingAnimations::Point, 0, true));
    EXPECT_TRUE(animator.QueueAnimation(PointingAnimations::Swipe, 0, false, 1));
    // Tracks are compared by the animation that plays, not by the key asked for. Point's row
    // refers to "Tap", so both keys answer true for the same track.
    EXPECT_TRUE(animator.IsAnimationPlayedOnTrack(PointingAnimations::Tap, 0)) << "a row may name another animation";
    EXPECT_TRUE(animator.IsAnimationPlayedOnTrack(PointingAnimations::Point, 0));
    EXPECT_FALSE(animator.IsAnimationPlayedOnTrack(PointingAnimations::Swipe, 0)) << "queued, not started";
    EXPECT_EQ(animator.GetAnimationDuration(PointingAnimations::Point),
              animator.GetAnimationDuration(PointingAnimations::Tap));

    // Wink has no row. The duration then comes back as -1 and the other calls as false, while the
    // track goes on with what it played.
    test::ExpectError("Wink animation was not found in Animations list");
    EXPECT_EQ(animator.GetAnimationDuration(PointingAnimations::Wink), -1);
    EXPECT_FALSE(animator.PlayAnimation(PointingAnimations::Wink));
    EXPECT_FALSE(animator.QueueAnimation(PointingAnimations::Wink));
    EXPECT_FALSE(animator.IsAnimationPlayedOnTrack(PointingAnimations::Wink, 0));
    EXPECT_TRUE(animator.IsAnimationPlayedOnTrack(PointingAnimations::Tap, 0)) << "a missing key changes nothing";
}

TEST(AnimationsTable, IsMadeOnceFromTheListAndRefusesTwoRowsForAKey) {
    PointingAnimationsDataHolder table(
        {{"a", PointingAnimations::Tap, "Tap"}, {"b", PointingAnimations::Swipe, "Swipe"}});
    ASSERT_EQ(table.Animations().size(), 2U);
    EXPECT_EQ(table.Animations().at(PointingAnimations::Swipe).AnimationReference(), "Swipe");
    // The lookup was made by the first call above, so emptying the source list no longer reaches
    // it.
    table.animationList.clear();
    EXPECT_EQ(table.Animations().size(), 2U) << "kept for the table's life";

    // Building the table with a repeated key still succeeds. The exception comes from the first
    // lookup, when the rows are gathered by key.
    PointingAnimationsDataHolder twice(
        {{"a", PointingAnimations::Tap, "Tap"}, {"b", PointingAnimations::Tap, "Swipe"}});
    EXPECT_THROW(twice.Animations(), std::invalid_argument);
}

TEST_F(Animator, ClearingLeavesEmptyEntriesAndResettingPutsTheFigureInItsSetupPose) {
    animator.PlayAnimation(PointingAnimations::Swipe, 0, true);
    test::StepFrames(3);
    // Half a unit is fifty pixels. Without this check that the swipe moved the hand, the zero
    // after the reset would prove nothing.
    ASSERT_GT(HandX(), 0.5f);

    animator.ClearTrackAndResetPose(0);
    EXPECT_EQ(HandX(), 0);
    TrackEntry cleared;
    // A cleared track still reports success and hands over an entry, so a caller has to look for a
    // null animation and not rely on the returned flag.
    ASSERT_TRUE(animator.TryGetCurrentTrack(0, cleared));
    EXPECT_EQ(cleared.GetAnimation(), nullptr);

    animator.PlayAnimation(PointingAnimations::Swipe, 0, true);
    animator.PlayAnimation(PointingAnimations::Tap, 2, true);
    test::StepFrames(3);
    animator.ResetAll();
    EXPECT_EQ(HandX(), 0);
    // Tracks 0 and 2 were playing and track 1 was not, yet after the reset every index up to
    // TRACK_COUNT gives an entry without an animation.
    for (int track = 0; track < AnimationState::TRACK_COUNT; ++track) {
        TrackEntry entry;
        ASSERT_TRUE(animator.TryGetCurrentTrack(track, entry)) << track;
        EXPECT_EQ(entry.GetAnimation(), nullptr) << track;
    }
}

} // namespace
} // namespace lumbrook
