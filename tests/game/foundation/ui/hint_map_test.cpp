/*
 * Checks that the map hint moves to the node it is shown for, plays the animation asked for, and
 * hides only when asked on behalf of its current target.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "game/foundation/ui/hints/hint_map.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;

TEST(HintMap, PointsAtOneTargetAtATimeAndHidesOnlyForIt) {
    HintMap& hint = test::AddNode().Add<HintMap>(0);
    // Each HintAnimations value needs an animation in the data, so adding one without the other
    // fails here.
    EXPECT_EQ(hint.Animator().AnimationsData().Animations().size(), ValuesOf<HintAnimations>().size());
    Node& well = test::AddNode();
    well.SetPosition({2, 3, 0});
    Node& gate = test::AddNode();
    gate.SetPosition({-4, 1, 0});
    EXPECT_FALSE(hint.GetNode().IsActiveSelf());

    hint.Show(well, HintAnimations::Tap);
    EXPECT_TRUE(hint.GetNode().IsActiveSelf());
    EXPECT_EQ(hint.GetNode().Position(), well.Position());
    EXPECT_TRUE(hint.Animator().IsAnimationPlayedOnTrack(HintAnimations::Tap, 0));
    // The hint points at the well, so a request from the gate is ignored. After the next Show the
    // roles are reversed, and the well can no longer hide it.
    hint.TryHide(gate);
    EXPECT_TRUE(hint.GetNode().IsActiveSelf());

    hint.Show(gate, HintAnimations::Swipe);
    EXPECT_EQ(hint.GetNode().Position(), gate.Position());
    EXPECT_TRUE(hint.Animator().IsAnimationPlayedOnTrack(HintAnimations::Swipe, 0));
    hint.TryHide(well);
    EXPECT_TRUE(hint.GetNode().IsActiveSelf()) << "the first target is forgotten";
    hint.TryHide(gate);
    EXPECT_FALSE(hint.GetNode().IsActiveSelf());
}

} // namespace
} // namespace lumbrook
