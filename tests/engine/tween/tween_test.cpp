/*
 * Checks tweens through their visible effects: the node's transform and the words that callbacks
 * leave in trace. Time passes only through stepped frames of 1/60 second, so each expected value
 * can be worked out from duration, delay and ease. The tests cover starting, killing, nesting in
 * sequences, looping, the global clock, and paths.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.hpp"
#include "tests/support/frames.hpp"

namespace engine {
namespace {

using test::StepFrames;
using test::StepSeconds;

class TweenTest : public testing::Test {
protected:
    // The word is captured by value, and a space follows it, so trace shows both the order and the
    // number of calls.
    Tween::Callback Note(std::string word) {
        return [this, word] { trace += word + " "; };
    }
    float X() const { return node.LocalPosition().x; }

    Node& node = test::AddNode();
    std::string trace;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndPlaysOnAnInactiveNode) {
    node.SetActive(false);
    tween::MoveX(node, 10, 1).SetDelay(1).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("kill"));
    // With no duration this ends in the first frame, so y is already 3 when the position is set
    // below.
    tween::MoveY(node, 3, 0);
    StepFrames(59);
    // Moved during the delay, so the tween has to start from x 2 and not from where it was
    // created.
    node.SetLocalPosition({2, node.LocalPosition().y, 0});
    EXPECT_EQ(trace, "");
    StepFrames(31);
    // After 90 frames the move is half through. The default ease has covered three quarters by
    // then: 2 + 0.75 * 8 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    StepFrames(30);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, 3, 0));
    // The kill callback also runs after a normal completion.
    EXPECT_EQ(trace, "start done kill ");
}

TEST_F(TweenTest, EveryWayOfKillingSkipsTheCompletion) {
    const std::function<void(Tween)> ways[] = {[](Tween t) { t.Kill(); }, [](Tween t) { tween::KillById(t.Id()); },
                                               [this](Tween) { tween::Kill(node); }, [](Tween) { tween::KillAll(); }};
    for (const auto& kill : ways) {
        // With no duration the move would complete in the next frame, so a kill that failed would
        // show up as "done".
        const Tween move = tween::MoveX(node, 1, 0).OnComplete(Note("done")).OnKill(Note("kill"));
        kill(move);
        // The callback runs within the kill itself, before a frame passes; the check after the
        // frame shows that it does not run twice.
        EXPECT_EQ(trace, "kill ");
        StepFrames();
        EXPECT_EQ(std::exchange(trace, ""), "kill ");
    }
}

TEST_F(TweenTest, CallbacksMayKillTheirSequenceOrDestroyItsTarget) {
    const Tween first = tween::Sequence(node);
    // The sequence is killed while it is running its own callback, so the appended "late" must not
    // follow.
    first.AppendCallback([first] { first.Kill(); }).AppendCallback(Note("late")).OnKill(Note("kill"));
    Node& doomed = test::AddNode();
    // Destroying the target ends the sequence silently: neither the move nor the kill callback
    // comes.
    tween::Sequence(doomed)
        .AppendCallback([&] { doomed.Destroy(); })
        .Append(tween::MoveX(node, 5, 0))
        .OnKill(Note("late"));
    StepFrames(2);
    EXPECT_EQ(trace, "kill ");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ASequenceOwnsItsTweensNestsAndWarpsUnderAnEase) {
    const Tween inner = tween::MoveX(node, 4, 1).SetEase(Ease::Linear);
    const Tween nested = tween::Sequence(node).Append(inner).Join(tween::Scale(node, 2, 0.5F));
    Lifetime owner;
    tween::Sequence(owner)
        .Append(nested)
        .AppendCallback(Note("half"))
        .Append(tween::MoveX(node, 0, 1))
        .SetEase(Ease::InQuad);
    // Once appended, a tween belongs to its sequence, so neither its own handle nor its target can
    // kill it.
    inner.Kill();
    tween::Kill(node);
    StepSeconds(1);
    // InQuad turns half of the 2 seconds into a quarter, so the sequence stands at 0.5 seconds: x
    // is 4 * 0.5 = 2, and the scaling has just ended.
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    StepSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(trace, "half ");
}

TEST_F(TweenTest, LoopsReplayCallbacksAndYoyoComesBack) {
    tween::Sequence(node).AppendCallback(Note("tick")).AppendInterval(0.5F).SetLoops(3).OnComplete(Note("done"));
    tween::MoveX(node, 6, 1).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    StepSeconds(1.75F);
    // Three loops of 0.5 seconds end at 1.5, before the 1.75 stepped.
    EXPECT_EQ(trace, "tick tick tick done ");
    // The second pass runs backwards and is three quarters through: 6 * (1 - 0.75) = 1.5.
    EXPECT_NEAR(X(), 1.5F, 1e-3);
}

TEST_F(TweenTest, KillAllLeavesSparedNodesAndUnscaledTweensIgnoreAFrozenClock) {
    tween::Spare(node);
    // Sparing the node covers its children too.
    const Tween spared = tween::MoveX(node.AddChild("Child"), 1, 0.5F).SetUnscaled().OnComplete(Note("done"));
    tween::KillAll();
    Time::SetScale(0);
    StepSeconds(0.5F);
    // The scale is global, so it is put back to 1.
    Time::SetScale(1);
    EXPECT_EQ(trace, "done ");
    // A finished tween's handle reports the id 0.
    EXPECT_EQ(spared.Id(), 0);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndPathsKeepTheirSpeed) {
    tween::PunchScale(node, Vec3(0.3F), 0.5F);
    tween::ShakeRotation(node, 0.5F, {});
    StepFrames(2);
    EXPECT_GT(node.LocalScale().x, 1.2F);
    StepSeconds(0.5F);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(node.LocalEuler(), Vec3(0));
    // The path is 1 + 3 = 4 long. Half of it is 2, so the point lies past the corner and 1 up,
    // wherever the middle waypoint is.
    EXPECT_EQ(Path({0, 0, 0}, {.points = {{1, 0, 0}, {1, 3, 0}}}).At(0.5F), Vec3(1, 1, 0));
    // Points come in threes: the end, then the two control points. At one half, x is (3 * 0 + 3 *
    // 4 + 4) / 8 = 2 and y is 3 * (4 + 4) / 8 = 3.
    const Path arch({0, 0, 0}, {.points = {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, .type = PathType::CubicBezier});
    EXPECT_LT(glm::distance(arch.At(0.5F), Vec3(2, 3, 0)), 1e-3F);
    // A spline passes through its points and bends outward between them.
    const Path spline({0, 0, 0}, {.points = {{2, 2, 0}, {4, 0, 0}}, .type = PathType::CatmullRom});
    EXPECT_LT(glm::distance(spline.At(0.5F), Vec3(2, 2, 0)), 1e-3F);
    EXPECT_EQ(spline.At(1), Vec3(4, 0, 0));
    // A straight line would pass through y 1 here.
    EXPECT_GT(spline.At(0.25F).y, 1.0F);
}

} // namespace
} // namespace engine
