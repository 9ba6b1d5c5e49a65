/*
 * Renders real canvases into an offscreen window and checks the colour of single pixels. Draw
 * steps a frame, draws the window and reads the picture back; Shows then compares one point of it.
 * Canvas units equal pixels, so the sizes in the definitions can be checked directly as
 * coordinates.
 */
#include "engine/platform/window.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/ui.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using namespace colors;

/// Really draws a canvas of 200 by 200 units, one unit a pixel, on black.
class UiDrawingTest : public testing::Test {
protected:
    // The black fill is the canvas's first child, so whatever a test adds lies above it.
    UiDrawingTest() { AddImage(canvas, {.anchor = Fill, .color = BLACK}); }

    void Draw() {
        test::StepFrames();
        window.Draw();
        picture = Graphics::ReadPixels();
    }

    /// From the middle, y up.
    bool Shows(int x, int y, Color color) const {
        // The picture's rows run downwards, hence the minus on y. Alpha is left out of the
        // comparison.
        const Color error = picture.At(100 + x, 100 - y) - color;
        return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.03f;
    }

    Window window{{.width = 200, .height = 200, .offscreen = true}};
    Canvas& canvas = AddCanvas(Scenes::Root(), {.reference = {200, 200}});
    engine::Image picture;
};

// The sprite's order 50 does not lift it above the red image, which comes later in the tree. The
// inner canvas has its own order 1 and is drawn last, though its parent was added first.
TEST_F(UiDrawingTest, TheTreeOrdersRenderersAndAnInnerCanvasBringsItsOwnOrder) {
    Node& faded = AddRect(canvas).GetNode();
    faded.Add<CanvasGroup>(0.5f);
    Canvas& inner = AddCanvas(faded, {.order = 1});
    AddImage(inner, {.size = {20, 20}, .color = BLUE});
    AddSprite(canvas.GetNode(), "Sprite", {.sprite = Sprite::White(), .order = 50}).GetNode().SetLocalScale(160);
    AddImage(canvas, {.size = {80, 80}, .color = RED});
    Draw();
    EXPECT_TRUE(Shows(60, 0, WHITE));
    EXPECT_TRUE(Shows(30, 0, RED));
    // The group's alpha reaches into the inner canvas: blue at one half over red.
    EXPECT_TRUE(Shows(0, 0, {0.5f, 0, 0.5f}));

    inner.SetSortingOrder(-1);
    Draw();
    // Order -1 puts the inner canvas beneath the outer one, where the red image hides it.
    EXPECT_TRUE(Shows(0, 0, RED));
}

TEST_F(UiDrawingTest, MasksCutTheirChildrenOnly) {
    auto& disc = AddImage(canvas, {.sprite = RoundedBox(50), .color = BLUE});
    // The disc cuts its children but is not drawn, so blue must not appear.
    disc.GetNode().Add<Mask>(MaskShape::HiddenImage);
    auto& slot = AddRect(disc, {.size = {200, 80}});
    slot.GetNode().Add<Mask>();
    AddImage(slot, {.size = {200, 200}, .color = GREEN});
    AddImage(canvas, {.anchor = TopRight, .size = {20, 20}, .color = RED});
    Draw();
    EXPECT_TRUE(Shows(45, 0, GREEN));
    // Within the slot, but beyond the disc's radius of 50.
    EXPECT_TRUE(Shows(60, 0, BLACK));
    // Within the disc, but above the slot, which ends at y 40; nested masks cut together.
    EXPECT_TRUE(Shows(0, 45, BLACK));
    // Inside the slot and the disc's square, but about 58 from the middle, so the round outline
    // has to do the cutting.
    EXPECT_TRUE(Shows(45, 36, BLACK));
    EXPECT_TRUE(Shows(90, 90, RED));
}

TEST_F(UiDrawingTest, TextKeepsItsOutlineColourAndASharpEdgeWhenMagnified) {
    AddText(canvas, {.text = "I", .fontSize = 20, .color = RED, .outline = {2, GREEN}}).GetNode().SetLocalScale(15);
    Draw();
    std::string across;
    for (int x = 0; x < 100; ++x) {
        // Anything that is none of the three pure colours counts as a blended edge.
        across += Shows(x, 0, RED) ? 'r' : Shows(x, 0, GREEN) ? 'g' : Shows(x, 0, BLACK) ? '.' : '~';
    }
    EXPECT_TRUE(across.starts_with("rrrr") && across.ends_with("....")) << across;
    // The outline of 2 units is magnified 15 times, which makes 30 pixels.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(across, 'g')), 30, 3) << across;
    // There are two edges, red to green and green to black, and even at this scale they may blur
    // over 4 pixels together.
    EXPECT_LE(std::ranges::count(across, '~'), 4) << across;
}

} // namespace
} // namespace engine::ui
