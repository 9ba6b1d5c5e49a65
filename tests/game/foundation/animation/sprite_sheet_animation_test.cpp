/*
 * Runs a sprite sheet animation in its script-driven and shader modes and checks when it plays,
 * shows, completes and stops. Every sheet comes from one helper that sets the completion action to
 * a callback, so a finished run can be counted through the Completed event. The tests then move
 * time forward by hand and compare the playing flag with the renderer's enabled flag.
 */
#include <gtest/gtest.h>

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/animation/sprite_sheet_animation.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using Mode = SpriteSheetUpdateModes;

// Looping and playing on waking are off unless asked for, so a plain sheet stands still until
// PlaySequence is called, except in shader mode.
SpriteSheetAnimation& Sheet(Mode mode, bool isLooping = false, bool playOnAwake = false) {
    return test::AddNode().Add<SpriteSheetAnimation>(
        SpriteSheetAnimation::Definition{.sheet = "effects/electric",
                                         .cellSize = {4, 4},
                                         .updateMode = mode,
                                         .endFrameOffset = 2,
                                         .isLooping = isLooping,
                                         .playOnAwake = playOnAwake,
                                         .onCompleteAction = SpriteSheetActions::Callback});
}

TEST(SpriteSheet, AScriptRunPlaysItsFramesOnceAndCompletesHidden) {
    auto& sheet = Sheet(Mode::MonoUpdate);
    int completed = 0;
    sheet.Completed.Subscribe(sheet.GetNode(), [&] { ++completed; });
    sheet.PlaySequence();
    test::StepSeconds(0.4f);
    EXPECT_TRUE(sheet.IsPlaying() && sheet.GetRenderer().IsEnabled());
    // The run's end falls between 0.4 and 0.55 seconds: before it the sheet plays and shows, after
    // it the event has been raised once and the picture is hidden.
    test::StepSeconds(0.15f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sheet.IsPlaying() || sheet.GetRenderer().IsEnabled());
    test::StepSeconds(1);
    EXPECT_EQ(completed, 1);
}

TEST(SpriteSheet, LoopsAndTheShaderNeverComplete) {
    for (auto* sheet : {&Sheet(Mode::MonoUpdate, true), &Sheet(Mode::Shader)}) {
        int completed = 0;
        sheet->Completed.Subscribe(sheet->GetNode(), [&] { ++completed; });
        sheet->PlaySequence();
        // Two seconds are more than three times the 0.55 within which a single run is over, so the
        // looping sheet passes its last frame several times without raising the event.
        test::StepSeconds(2);
        EXPECT_EQ(completed, 0);
    }
    // The shader is started by the update itself, looping, and shows at once.
    auto& shader = Sheet(Mode::Shader);
    test::StepFrames();
    EXPECT_TRUE(shader.IsPlaying() && shader.GetRenderer().IsEnabled());
}

TEST(SpriteSheet, DeactivatingStopsAndHidesAndWakingRestartsOnlyWhenAsked) {
    for (const bool playOnAwake : {false, true}) {
        auto& sheet = Sheet(Mode::MonoUpdate, false, playOnAwake);
        sheet.PlaySequence();
        // Time spent here tells a restart from a resumed run. A resumed one would reach 0.2 + 0.4
        // = 0.6 seconds and be over by the last check, whereas one begun anew stands at 0.4 and
        // still plays.
        test::StepSeconds(0.2f);
        sheet.GetNode().SetActive(false);
        EXPECT_FALSE(sheet.IsPlaying() || sheet.GetRenderer().IsEnabled());
        // A request on an inactive node is refused and not remembered: with playOnAwake off, the
        // sheet stays still after the node wakes.
        sheet.PlaySequence();
        EXPECT_FALSE(sheet.IsPlaying());

        sheet.GetNode().SetActive(true);
        EXPECT_EQ(sheet.IsPlaying(), playOnAwake);
        // From the first frame again: the whole run lasts its full length.
        test::StepSeconds(0.4f);
        EXPECT_EQ(sheet.IsPlaying(), playOnAwake);
    }
}

TEST(SpriteSheet, ChangingTheModeStopsTheRun) {
    auto& sheet = Sheet(Mode::MonoUpdate);
    sheet.PlaySequence();
    test::StepSeconds(0.3f);
    sheet.SetUpdateMode(Mode::Shader);
    test::StepFrames();
    // Stopped and reset, then picked up by the shader.
    EXPECT_TRUE(sheet.IsPlaying());
    sheet.SetUpdateMode(Mode::MonoUpdate);
    test::StepFrames();
    // The script mode does not start by itself as the shader does. The change of mode stops the
    // run but leaves the renderer on, unlike completion or deactivation, which hide it.
    EXPECT_FALSE(sheet.IsPlaying());
    EXPECT_TRUE(sheet.GetRenderer().IsEnabled());
}

} // namespace
} // namespace lumbrook
