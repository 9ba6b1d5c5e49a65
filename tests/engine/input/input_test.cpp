/*
 * Feeds raw finger events into the static input state and checks which touches each following
 * frame reports. Feeding only queues: BeginFrame turns the queue into touches, with one phase for
 * a finger in a frame.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using enum TouchPhase;
using Fingers = std::vector<std::pair<int, TouchPhase>>;

class InputTest : public testing::Test {
protected:
    // The input state is static, so without this a finger left over from one test would show up in
    // the next.
    void SetUp() override { Input::Reset(); }

    static Fingers NextFrame() {
        Input::BeginFrame();
        Fingers fingers;
        for (const Touch& touch : Input::Touches()) {
            fingers.emplace_back(touch.fingerId, touch.phase);
        }
        return fingers;
    }
};

TEST_F(InputTest, TapsWithinOneFrameGetAFrameForEachPhase) {
    Input::FeedDown(7, {10, 20});
    Input::FeedUp(7, {15, 20});
    // The second tap comes before any frame has begun, so its phases must wait until both phases
    // of the first have been shown.
    Input::FeedDown(7, {300, 400});
    Input::FeedUp(7, {300, 400});

    EXPECT_EQ(NextFrame(), (Fingers{{0, Began}}));
    EXPECT_EQ(Input::PrimaryPosition(), Vec2(10, 20));
    EXPECT_EQ(NextFrame(), (Fingers{{0, Ended}}));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
    EXPECT_EQ(NextFrame(), (Fingers{{0, Began}}));
    EXPECT_EQ(Input::PrimaryPosition(), Vec2(300, 400));
    EXPECT_EQ(NextFrame(), (Fingers{{0, Ended}}));
    EXPECT_EQ(NextFrame(), Fingers{});
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndLostFocusCancelsThem) {
    Input::FeedDown(50, {0, 0});
    Input::FeedDown(60, {0, 0});
    EXPECT_EQ(NextFrame(), (Fingers{{0, Began}, {1, Began}}));

    Input::FeedUp(50, {0, 0});
    Input::FeedMove(60, {1, 0});
    EXPECT_EQ(NextFrame(), (Fingers{{0, Ended}, {1, Moved}}));

    // Id 0 is free again and is reused, but the newcomer is listed after finger 1: the list
    // follows arrival, not id.
    Input::FeedDown(70, {0, 0});
    EXPECT_EQ(NextFrame(), (Fingers{{1, Stationary}, {0, Began}}));

    Input::CancelAll();
    // The finger is already cancelled, so its late lift must not add an Ended.
    Input::FeedUp(60, {0, 0});
    EXPECT_EQ(NextFrame(), (Fingers{{1, Canceled}, {0, Canceled}}));
    EXPECT_EQ(NextFrame(), Fingers{});
}

} // namespace
} // namespace engine
