/*
 * Plays the claw's animations in simulated time and checks where its parts end up, which animation
 * follows which, and when callbacks run. The fixture builds one claw from its keyframe file and
 * switches its animator on, and the tests then start animations and step time past their ends. The
 * last tests cover skins: greying when exhausted, and a sprite for each part in each area.
 */
#include <gtest/gtest.h>

#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/animation/claw/basic_claw_layout.hpp"
#include "game/foundation/animation/claw/claw_skin_data.hpp"
#include "game/foundation/animation/sprite_sheet_animation.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;
using test::StepUntil;

struct ClawAnimation : testing::Test {
    // Members are initialised before this body runs, so the claw already exists.
    ClawAnimation() { claw.ToggleAnimator(true); }

    /// The lowest that the pivot gets in a whole grab.
    float Grab(float targetY) {
        bool isDone = false;
        float lowest = 100;
        // Two seconds of idling come first, so that a second grab in the same test does not start
        // from the end of the last one.
        claw.PlayIdleAnimation();
        test::StepSeconds(2);
        claw.PlayGrabAnimation(&test::AddNode().AddChild("Prize", {0, targetY, 0}), [&] { isDone = true; });
        EXPECT_TRUE(StepUntil([&] {
            // Sampled at each step, because the pivot has risen again by the time the grab reports
            // its end.
            lowest = std::min(lowest, claw.Pivot().Position().y);
            return isDone;
        }));
        return lowest;
    }

    BasicClawAnimator& claw = BuildBasicClaw(test::AddNode(), "animations/basic_claw.json");
};

// The pivot stops 0.75 above its target: 0.5 gives 1.25. For -5 that would be -4.25, but the floor
// holds it at -2.5.
TEST_F(ClawAnimation, AGrabReachesForItsTargetButNeverBelowTheFloor) {
    EXPECT_NEAR(Grab(0.5f), 1.25f, 0.01f);
    EXPECT_NEAR(Grab(-5), -2.5f, 0.01f);
}

TEST_F(ClawAnimation, TheArmsEndAtTheirAnglesWhileTheHeadTurnsUnderThem) {
    claw.PlayMoveAnimation(Directions::Left);
    test::StepSeconds(1);
    // The head's turn, the keyframe's angle of each part and that of its rest pose.
    EXPECT_NEAR(claw.Pivot().Euler().z, 11, 0.01f);
    // Angles add up from the head down: 11 + 3 - 55 = -41 here, then 64 and 22 for the next two.
    EXPECT_NEAR(claw.Arm(Directions::Left).UpperPart()->Euler().z, 11 + 3 - 55, 0.01f);
    EXPECT_NEAR(claw.Arm(Directions::Left).LowerPart()->Euler().z, 11 + 8 + 45, 0.01f);
    EXPECT_NEAR(claw.Arm(Directions::Right).MiddlePart()->Euler().z, 11 + 6 + 5, 0.01f);
}

TEST_F(ClawAnimation, StoppingGoesOnToAnEndlessIdleAndARepeatIsIgnored) {
    claw.PlayMoveAnimation(Directions::Left);
    claw.PlayStopAnimation();
    EXPECT_EQ(claw.CurrentAnimation(), ClawAnimationType::StopFromLeft);
    // Far longer than the stop, so the idle must still be moving afterwards rather than resting on
    // a last frame.
    test::StepSeconds(20);
    EXPECT_EQ(claw.CurrentAnimation(), ClawAnimationType::Idle);
    const float angle = claw.Pivot().LocalAngle();
    test::StepSeconds(0.3f);
    EXPECT_NE(claw.Pivot().LocalAngle(), angle);

    std::vector<int> calls;
    claw.PlayGrabAnimation(nullptr, [&] { calls.push_back(1); });
    claw.PlayGrabAnimation(nullptr, [&] { calls.push_back(2); });
    test::StepSeconds(10);
    // The second grab comes while the first still runs, so it is dropped together with its
    // callback.
    EXPECT_EQ(calls, std::vector{1});
}

TEST_F(ClawAnimation, ItSparksWhenExhaustedAndIsOffUntilItShowsUpAgain) {
    std::vector<bool> shown;
    const auto keep = [&](bool isShown) { shown.push_back(isShown); };
    const auto& spark = *claw.GetNode().GetInChildren<SpriteSheetAnimation>();
    claw.PlayBasicClawExhaustedAnimation({}, keep);
    test::StepSeconds(1.1f);
    EXPECT_TRUE(spark.IsPlaying());
    test::StepSeconds(4);
    EXPECT_FALSE(spark.GetNode().IsActiveSelf());

    claw.PlayHideAnimation(keep);
    test::StepSeconds(3);
    claw.PlayShowUpAnimation(keep);
    test::StepSeconds(3);
    // Three animations share the callback, yet only two reports arrive: hidden once, then shown
    // once.
    EXPECT_EQ(shown, (std::vector{false, true}));
    EXPECT_FALSE(test::WasLogged("KeyframesData"));
}

TEST_F(ClawAnimation, AnExhaustedClawGreysItsPipeOnlyWhileItWearsASkin) {
    // A claw without a skin, run side by side with the skinned one for comparison.
    BasicClawAnimator& bare = BuildBasicClaw(test::AddNode(), "animations/basic_claw.json");
    bare.ToggleAnimator(true);
    claw.SetSkin(Sprite::White(), {});
    for (BasicClawAnimator* each : {&claw, &bare}) {
        each->PlayBasicClawExhaustedAnimation();
    }
    test::StepSeconds(4);
    EXPECT_GT(claw.Pipe().OverlayColor().a, 0);
    EXPECT_EQ(bare.Pipe().OverlayColor().a, 0);
}

TEST(ClawSkin, EachAreaDressesThePipeAndEveryPartOfTheClaw) {
    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        const ClawSkinData skin = ResourcesLoader::LoadClawSkinData(area);
        EXPECT_EQ(skin.type, area);
        EXPECT_TRUE(skin.pipeSprite);
        // A new claw for each area, so a sprite left from the area before cannot hide a gap.
        BasicClawAnimator& claw = BuildBasicClaw(test::AddNode(), "animations/basic_claw.json");
        claw.SetSkin(skin.pipeSprite, skin.clawSprites);
        for (const SpriteRenderer* part : claw.GetNode().GetAllInChildren<SpriteRenderer>()) {
            // Parts with a sheet animation, such as the spark, are not expected to get a sprite
            // from the skin.
            if (!part->GetNode().Get<SpriteSheetAnimation>()) {
                EXPECT_TRUE(part->GetSprite()) << ToString(area) << " " << part->GetNode().Name();
            }
        }
    }
    EXPECT_FALSE(test::WasLogged("no sprite"));
}

} // namespace
} // namespace lumbrook
