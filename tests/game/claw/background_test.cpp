/*
 * Checks that a veil fades to the colour chosen by a kind and returns to its resting colour. The
 * veil and touch listener are made first, since the manager's definition holds pointers to them.
 * Each case fades in and out, so it hands the next one a veil at rest.
 */
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/claw/machine/background_manager.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace lumbrook::claw {
namespace {

using namespace engine;

// The kind is printed on failure because the same checks run for each case of the loop.
void ExpectColor(const Color& actual, const Color& expected, int kind) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << kind;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << kind;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << kind;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << kind;
}

TEST(BackgroundManager, FadeGoesToTheColourOfItsKindAndBackToRest) {
    Node& node = test::AddNode("Background");
    Renderer& veil = AddSprite(node, "Dimmer", {.sprite = Sprite::White()});
    Node& touchArea = node.AddChild("TouchArea");
    const Color purple = Color::Hex(0x400080, 0.7f);
    const Color blue = Color::Hex(0x0000ff, 0.6f);
    const Color rest = Color::Hex(0x404080, 0);
    BackgroundManager& background = node.Add<BackgroundManager>(
        BackgroundManager::Definition{.fadeRenderer = &veil,
                                      .fadeInPurple = purple,
                                      .fadeInBlue = blue,
                                      .fadeOutColor = rest,
                                      .touchListener = &touchArea.Add<BackgroundTouchListener>()});
    const struct {
        FadeColor color;
        // A kind outside the enum fades to transparent black. Alpha is 0 there and at rest, so
        // only red, green and blue, about 0.25, 0.25 and 0.5 at rest, show the change.
        Color expected;
    } cases[] = {{FadeColor::Purple, purple}, {FadeColor::Blue, blue}, {static_cast<FadeColor>(7), Color{0, 0, 0, 0}}};
    for (const auto& [color, expected] : cases) {
        const int kind = static_cast<int>(color);
        background.ToggleFade(true, color);
        // The toggle itself must not jump: the colour is still the old one until frames pass.
        ExpectColor(veil.GetColor(), rest, kind);
        test::StepSeconds(BackgroundManager::FADE_DURATION + 0.1f);
        ExpectColor(veil.GetColor(), expected, kind);
        background.ToggleFade(false, color);
        ExpectColor(veil.GetColor(), expected, kind);
        test::StepSeconds(BackgroundManager::FADE_DURATION + 0.1f);
        ExpectColor(veil.GetColor(), rest, kind);
    }
}

} // namespace
} // namespace lumbrook::claw
