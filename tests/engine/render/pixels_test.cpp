/*
 * Draws small scenes into an offscreen window and compares single pixels with the expected
 * colours. The fixture sets up the window, a camera and a sprite of four coloured quarters; Show
 * adds sprites, and Shows draws a frame, reads it back and checks points given in world units.
 * Some tests also read the statistics of that last frame, to see that work was batched. Textures,
 * atlas pages and temporaries pass through the same path, so their contents are judged by what
 * reaches the screen.
 */
#include "engine/core/paths.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace engine {
namespace {

using namespace colors;

// The view is 10 units wide, so a unit is 10 pixels.
constexpr int SIDE = 100;

/// Stands in for a canvas: it is handed the draw list, and the scene leaves its descendants to it.
class Easel final : public Renderer {
public:
    explicit Easel(std::function<void(DrawList&)> paint) : _paint(std::move(paint)) {}
    bool DrawsDescendants() const override { return true; }

private:
    // Runs anew for each drawing, so whatever the function refers to must live until the last one.
    void Emit(DrawList& list) override { _paint(list); }

    std::function<void(DrawList&)> _paint;
};

/// Really draws the world from -5 to 5 on black.
class PixelsTest : public testing::Test {
protected:
    PixelsTest() { root.AddChild("Camera", {0, 0, -10}).Add<Camera>(CameraDefinition{.orthographicSize = 5}); }

    /// Each colour is a block of ten by ten pixels, in rows from the top.
    static Sprite Blocks(int columns, const std::vector<Color>& blocks) {
        // The row count is a whole division, so the blocks must fill their last row.
        Image image{columns * 10, static_cast<int>(blocks.size()) / columns * 10, {}};
        for (int i = 0; i < image.width * image.height; ++i) {
            // Finds the block from the pixel's row and column. With 2 columns the image is 20
            // wide: pixel 215 is in row 10, column 15, so block 1 * 2 + 1 = 3. The factor 255 also
            // scales alpha, and the cast below cuts fractions: 0.5 becomes 127.
            const Color color = blocks.at(i / image.width / 10 * columns + i % image.width / 10) * 255;
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                image.pixels.push_back(static_cast<std::uint8_t>(channel));
            }
        }
        return Sprite::FromTexture(Texture::Create(image.width, image.height, PixelFormat::Rgba, image.pixels));
    }

    SpriteRenderer& Show(const Sprite& sprite, Vec2 size, Vec3 position = {}) {
        return AddSprite(root, "Sprite", {.sprite = sprite, .size = size}, position);
    }

    // Draws first, so changes made since the last call are included. Stops at the first wrong
    // point and names it.
    static testing::AssertionResult Shows(const std::vector<std::pair<Vec2, Color>>& expected) {
        Graphics::Draw(SIDE, SIDE);
        const Image picture = Graphics::ReadPixels();
        for (const auto& [point, color] : expected) {
            // Picture rows run downwards while y runs upwards, hence the minus: the point (-4, 3)
            // is read at pixel (10, 20).
            const Color seen = picture.At(FloorToInt((5 + point.x) * SIDE / 10), FloorToInt((5 - point.y) * SIDE / 10));
            // Allows for rounding to bytes, about 7 steps of 255 in all. Alpha is not compared.
            if (glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(color.r, color.g, color.b)) > 0.03f) {
                return testing::AssertionFailure() << "(" << point.x << ", " << point.y << ") is " << seen.ToString()
                                                   << ", not " << color.ToString();
            }
        }
        return testing::AssertionSuccess();
    }

    // Comes first because members are made in order and unmade in reverse: the texture of quarters
    // needs the window's graphics while it exists.
    Window window{{.width = SIDE, .height = SIDE, .offscreen = true}};
    Node& root = Scenes::Root();
    const Sprite quarters = Blocks(2, {RED, GREEN, BLUE, WHITE});
};

TEST_F(PixelsTest, NearerSpritesCoverFartherOnesUnlessTheirOrderIsLower) {
    Show(Sprite::White(), {2, 2}, {0, 0, -1}).SetColor(RED);
    SpriteRenderer& farther = Show(Sprite::White(), {4, 4});
    EXPECT_TRUE(Shows({{{0, 0}, RED}, {{1.5, 0}, WHITE}, {{2.5, 0}, BLACK}}));

    // Now the sorting order decides before depth does, and the larger sprite covers the nearer
    // one.
    farther.SetSortingOrder(1);
    EXPECT_TRUE(Shows({{{0, 0}, WHITE}}));
}

TEST_F(PixelsTest, ColourEffectsShareOneDrawCall) {
    // Shown 9 high, each block takes 3 units: white from 4.5 down to 1.5, black to -1.5, and clear
    // below.
    const Sprite strip = Blocks(1, {WHITE, BLACK, CLEAR});
    const auto column = [&](float x) -> Renderer& { return Show(strip, {1, 9}, {x, 0, 0}); };
    column(-4).SetColor({1, 0.5, 0, 0.5});
    // Blends half way to blue but keeps the sprite's alpha: white gives (0.5, 0.5, 1), black gives
    // (0, 0, 0.5), and the clear part stays invisible.
    column(-3).SetSolidFill(BLUE, 0.5);
    // The gradient spans the whole height. At 2.25 it is a quarter of the way down from 4.5, so a
    // quarter blue.
    column(-1).SetVerticalGradient(RED, BLUE);
    // The level cuts at height 3: the white above it stays, and the white just below is no longer
    // drawn.
    column(0).SetWaterLevel(3);
    column(1).SetColor(RED);
    // Lies over the red column, and adding green to red gives yellow. Even this change of blending
    // must not split the draw call.
    Renderer& glow = column(1);
    glow.SetColor(GREEN);
    glow.SetBlend(Blend::Additive);

    EXPECT_TRUE(Shows({{{-4, 3}, {0.5, 0.25, 0}},
                       {{-3, 3}, {0.5, 0.5, 1}},
                       {{-3, 0}, {0, 0, 0.5}},
                       {{-3, -3}, BLACK},
                       {{-1, 2.25}, {0.75, 0, 0.25}},
                       {{0, 3.2}, WHITE},
                       {{0, 2.8}, BLACK},
                       {{1, 3}, {1, 1, 0}}}));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(PixelsTest, AViewHandedToTheDriverWhileItIsMadeIsDrawnWholeAndInOrder) {
    // A background, then renderers whose triangles add up to several handings, all in a second batch.
    constexpr int PAINTERS = 10;
    constexpr int QUADS_EACH = 400;
    // Six indices for each quad make 24000; if the size of a handing grows, this fails rather than
    // letting the test lose its point.
    static_assert(PAINTERS * QUADS_EACH * 6 > 3 * gl::Device::INDICES_PER_HANDING);
    const auto quad = [](DrawList& list, const Texture* texture, Vec2 min, Vec2 max, Color color) {
        // Corners go round from the lower left by the upper left. The texture's v is 0 at the top.
        const std::array corners{Vertex{Vec3(min, 0), {0, 1}, color}, Vertex{Vec3(min.x, max.y, 0), {0, 0}, color},
                                 Vertex{Vec3(max, 0), {1, 0}, color}, Vertex{Vec3(max.x, min.y, 0), {1, 1}, color}};
        list.AddQuads(texture, corners);
    };
    const auto easel = [&](int order, std::function<void(DrawList&)> paint) {
        root.AddChild("Easel").Add<Easel>(std::move(paint)).SetSortingOrder(order);
    };
    const Sprite background = Blocks(1, {WHITE});
    // Uses a texture of its own, which makes it a batch apart from the white quads that follow.
    easel(-1, [&](DrawList& list) { quad(list, background.GetTexture(), {-5, -5}, {5, 5}, BLUE); });
    // Over and over on the left, the last of all in green; once, half clear, in the middle on the right.
    const Texture* white = Sprite::White().GetTexture();
    for (int painter = 0; painter < PAINTERS; ++painter) {
        // The painter's number is copied because the loop variable is gone by the time the
        // function runs.
        easel(painter, [&, painter](DrawList& list) {
            for (int i = 0; i < QUADS_EACH; ++i) {
                const bool isLast = painter == PAINTERS - 1 && i == QUADS_EACH - 1;
                quad(list, white, {-4, -1}, {-2, 1}, isLast ? GREEN : i % 2 == 0 ? RED : WHITE);
                // Shows whether a quad is lost or repeated: once over blue gives (0.5, 0, 0.5),
                // twice would give (0.75, 0, 0.25), and not at all leaves blue.
                if (painter == PAINTERS / 2 && i == QUADS_EACH / 2) {
                    quad(list, white, {2, -1}, {4, 1}, {1, 0, 0, 0.5});
                }
            }
        });
    }

    // The second frame must come out the same, with what the first one left behind.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Shows({{{0, 0}, BLUE}, {{-3, 0}, GREEN}, {{3, 0}, {0.5, 0, 0.5}}, {{3, 2}, BLUE}}))
            << "frame " << frame;
        EXPECT_EQ(Graphics::Stats().drawCalls, 2);
        // Two for the background and two for each of the 4001 quads after it, 8004 in all.
        EXPECT_EQ(Graphics::Stats().triangles, 2 + 2 * (PAINTERS * QUADS_EACH + 1));
    }
}

TEST_F(PixelsTest, ClipsAndMasksNestAndEnd) {
    const Sprite holed = Blocks(2, {WHITE, CLEAR, WHITE * 0.5f, WHITE});
    // Filled in below, after the easel that uses it; its function runs only when the picture is
    // drawn.
    Renderer* sheet = nullptr;
    Node& easel = root.AddChild("Easel", {1, 0, 0});
    easel.Add<Easel>([&](DrawList& list) {
        Mesh mask;
        // The easel stands at x 1, so the mask covers x -2 to 4 and the clip x -1 to 5. Only where
        // both allow it does the sheet show, faded by the mask's alpha: nothing at the upper
        // right, half at the lower left.
        AddSpriteShape(mask, holed, {-3, -3}, {3, 3});
        list.PushClip({-2, -4}, {4, 4});
        list.PushMask(holed.GetTexture(), mask);
        sheet->Draw(list);
        // Each push needs its own pop, and masks are ended by the same call as clips. Otherwise
        // the red sprite at (-4, 4) would be cut away.
        list.PopClip();
        list.PopClip();
    });
    sheet = &AddSprite(easel, "Sheet", {.sprite = Sprite::White(), .size = Vec2(20)});
    Show(Sprite::White(), {1, 1}, {-4, 4, 0}).SetColor(RED);

    EXPECT_TRUE(Shows({{{-0.5, 2}, WHITE},
                       {{-1.5, 2}, BLACK},
                       {{3, 2}, BLACK},
                       {{-0.5, -2}, GRAY},
                       {{3, -2}, WHITE},
                       {{3, -3.5}, BLACK},
                       {{-4, 4}, RED}}));
}

TEST_F(PixelsTest, SpritesFlipFillTileAndShowCells) {
    SpriteRenderer& shown = Show(quarters, {8, 8});
    EXPECT_TRUE(Shows({{{-2, 2}, RED}, {{2, 2}, GREEN}, {{-2, -2}, BLUE}}));

    shown.SetFlipX(true);
    EXPECT_TRUE(Shows({{{2, 2}, RED}}));
    shown.SetFlipX(false);

    // Keeps the left 6 of 8 units, so the cut is at x 2.
    shown.SetFillAmount(0.75);
    EXPECT_TRUE(Shows({{{1.8, 2}, GREEN}, {{2.2, 2}, BLACK}}));
    shown.SetFillMethod(FillMethod::Clockwise);
    // Starts at the top and sweeps 225 degrees: green, white and half of blue. (-1, -3) lies at
    // about 198 degrees and shows, (-3, -1) at about 252 does not.
    shown.SetFillAmount(0.625);
    EXPECT_TRUE(Shows({{{2, 2}, GREEN}, {{2, -2}, WHITE}, {{-1, -3}, BLUE}, {{-3, -1}, BLACK}, {{-2, 2}, BLACK}}));
    shown.SetFillAmount(1);

    // The fraction is dropped: cell 2, counted in rows from the upper left, fills the whole sprite
    // with blue.
    shown.SetFlipBook(FlipBook{.columns = 2, .rows = 2, .frame = 2.5});
    EXPECT_TRUE(Shows({{{-3, 3}, BLUE}, {{3, -3}, BLUE}}));
    shown.SetFlipBook(std::nullopt);

    // Scaled by 20, the sprite covers 8 by 6 units and a tile 4 by 4. Tiles start at the lower
    // left, so two fit across, and the upper row is cut in half, showing blue and white only.
    shown.GetNode().SetLocalScale(20);
    shown.SetSize(Vec2(0.4, 0.3));
    shown.SetMode(SpriteMode::Tiled);
    EXPECT_TRUE(Shows({{{-3, -2}, BLUE}, {{-1, 0}, GREEN}, {{1, 0}, RED}, {{3, 2}, WHITE}}));
}

TEST_F(PixelsTest, ASlicedSpriteKeepsItsBorder) {
    const auto texture = Texture::Create(30, 1);
    // Enough for ten white texels. They go to both ends, and the middle ten are left unfilled to
    // tell border from centre.
    std::vector<std::uint8_t> white(10 * 4, 255);
    texture->Update(0, 0, 10, 1, white);
    texture->Update(20, 0, 10, 1, white);
    const Sprite frame(
        Sprite::Definition{.texture = texture, .min = Vec2(-150), .max = Vec2(150), .border = {100, 0, 100, 0}});
    // The borders keep a width of 1 unit, ending at 3.5 on either side. Stretched evenly they
    // would be 3 wide, and the point at 2.8 would be white.
    Show(frame, {9, 2}).SetMode(SpriteMode::Sliced);

    EXPECT_TRUE(Shows({{{-3.7, 0}, WHITE}, {{-2.8, 0}, BLACK}, {{2.8, 0}, BLACK}, {{3.7, 0}, WHITE}}));

    // The sprite is already on show, so a later change of its texture must reach it without
    // setting it again.
    texture->Update(10, 0, 10, 1, white);
    EXPECT_TRUE(Shows({{{0, 0}, WHITE}}));
}

TEST_F(PixelsTest, ALineRepeatsItsSpriteAlongItself) {
    // The line starts with a doubled point, a piece without length or direction that must do no
    // harm. Tiles of 4 are measured along the whole line: the second begins at x 0, although the
    // nearest point is at 0.5.
    root.Add<LineRenderer>(RibbonStyle{.sprite = quarters, .startWidth = 2, .endWidth = 2, .tileLength = 4})
        .SetPoints({{-4, 0, 0}, {-4, 0, 0}, {0.5, 0, 0}, {4, 0, 0}});

    EXPECT_TRUE(
        Shows({{{-3, 0.5}, RED}, {{-1, -0.5}, WHITE}, {{1, -0.5}, BLUE}, {{3, 0.5}, GREEN}, {{3, 1.5}, BLACK}}));
}

TEST_F(PixelsTest, ATrailFollowsItsNodeAndFadesAway) {
    Node& comet = root.AddChild("Comet", {-4, 0, 0});
    comet.Add<TrailRenderer>(RibbonStyle{.startWidth = 1, .endWidth = 1}, 0.5f);
    // Lets the trail take its start at -4 before the node jumps, so that the stretch between is
    // covered.
    test::StepFrames();
    comet.SetPosition({4, 0, 0});
    test::StepSeconds(0.4f);
    EXPECT_TRUE(Shows({{{0, 0}, WHITE}, {{0, 1}, BLACK}}));

    // The jump is now 0.6 seconds old, more than the trail's 0.5, so nothing may remain.
    test::StepSeconds(0.2f);
    EXPECT_TRUE(Shows({{{0, 0}, BLACK}}));
}

TEST_F(PixelsTest, ADecodedPictureBlendsByItsAlpha) {
    const std::string path = paths::Data("half_red.png");
    std::filesystem::create_directories(paths::Data());
    // The inner parentheses keep the macro from splitting its argument at the commas between the
    // braces. An alpha of 128 over black leaves about half the red.
    ASSERT_TRUE((Image{1, 1, {255, 0, 0, 128}}.SavePng(path)));
    Show(Sprite::FromTexture(Texture::Decode(Files::Read(path).value())), {2, 2});

    EXPECT_TRUE(Shows({{{0, 0}, {0.5, 0, 0}}}));
}

TEST_F(PixelsTest, AShrunkPictureIsDrawnFromItsMipmapsAndBlursInsteadOfShimmering) {
    // Stripes two texels wide, shrunk to a quarter, where the pixels' centres fall on the middles of black texels.
    Image stripes{64, 64, {}};
    for (int i = 0; i < stripes.width * stripes.height; ++i) {
        const std::uint8_t value = i % 4 < 2 ? 0 : 255;
        stripes.pixels.insert(stripes.pixels.end(), {value, value, value, 255});
    }
    const std::string path = paths::Data("stripes.png");
    std::filesystem::create_directories(paths::Data());
    ASSERT_TRUE(stripes.SavePng(path));
    const Sprite sprite = Sprite::FromTexture(Texture::Decode(Files::Read(path).value()));
    // 64 texels fall on 16 pixels, so each pixel spans one whole stripe pair and should average to
    // gray. The shift of 0.0125 is half a texel and puts the pixel centres on texel middles.
    Show(sprite, {1.6f, 1.6f}, {0.0125f, 0, 0});
    // 64 pixels for 64 texels: x 0.05 reads texel 32, which is black, and x 0.25 reads texel 34,
    // which is white.
    Show(sprite, {6.4f, 6.4f}, {0, -4.5f, 0});
    EXPECT_TRUE(Shows({{{0, 0}, GRAY}, {{0.3f, 0}, GRAY}}));

    // One at full size beside it stays sharp.
    EXPECT_TRUE(Shows({{{0.05f, -4.5f}, BLACK}, {{0.25f, -4.5f}, WHITE}}));
}

TEST_F(PixelsTest, BakedPicturesShareAtlasPagesAndComeBackAfterAClearing) {
    // More than one page holds, and shrunk so far that they are drawn from their mipmaps.
    constexpr int COUNT = 20;
    constexpr int SIZE = 700;
    std::filesystem::create_directories(paths::Data());
    std::vector<std::pair<Vec2, Color>> expected;
    std::vector<Ref<SpriteRenderer>> shown;
    for (int index = 0; index < COUNT; ++index) {
        Image image{SIZE, SIZE, std::vector<std::uint8_t>(std::size_t{SIZE} * SIZE * 4, 255)};
        for (std::size_t red = 0; red < image.pixels.size(); red += 4) {
            // At most 19 * 13 = 247, so it fits a byte. Neighbours differ by 13 of 255, about
            // 0.05, which is more than Shows tolerates, so a mixed-up picture is noticed.
            image.pixels[red] = static_cast<std::uint8_t>(index * 13);
        }
        const std::string bytes = image.Compress();
        const Texture::Source source{paths::Data(std::to_string(index)), 0, static_cast<int>(bytes.size())};
        ASSERT_TRUE(Files::Write(source.path, bytes));
        // Fills rows of five from the lower left, two units apart: index 7 goes to (0, -2).
        const Vec2 place(index % 5 * 2 - 4, index / 5 * 2 - 4);
        shown.emplace_back(Show(Sprite::FromTexture(Texture::FromBake(source, SIZE, SIZE)), {2, 2}, {place, 0}));
        expected.emplace_back(place, image.At(0, 0));
    }
    EXPECT_TRUE(Shows(expected));
    // Fifteen, two, two and the last one: four pages for twenty pictures, with one call for each
    // page.
    EXPECT_EQ(Graphics::Stats().drawCalls, 4) << "fifteen fill the first page, and two each further one";

    // The pages are gone while the sprites are still on show, so the next drawing has to fetch the
    // pictures from their files again.
    Atlas::Clear();
    shown.front()->SetEnabled(false);
    expected.front().second = BLACK;
    EXPECT_TRUE(Shows(expected));
    Atlas::Clear();
}

TEST_F(PixelsTest, ACameraDrawsIntoATextureTheRightWayUp) {
    const auto target = Texture::Create(32, 32);
    // Watches a sprite at x 100, far outside the main view, so the main camera can show it only by
    // way of the texture.
    root.AddChild("Spy", {100, 0, -10}).Add<Camera>().SetTarget(target);
    Show(quarters, {11, 11}, {100, 0, 0});
    Show(Sprite::FromTexture(target), {8, 8});

    // Upside down, the upper left would be blue and the lower right green.
    EXPECT_TRUE(Shows({{{-2, 2}, RED}, {{2, -2}, WHITE}}));
}

TEST_F(PixelsTest, ASixteenBitTemporaryTakesFourBytePixelsAndServesAgainOnceLetGo) {
    auto target = Texture::GetTemporary(2, 1, PixelFormat::Rgb565);
    // Four bytes for each pixel go in, although the texture itself stores two.
    target->UpdateRgba(std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    Show(Sprite::FromTexture(target), {10, 10});
    EXPECT_TRUE(Shows({{{-3, 0}, RED}, {{3, 0}, BLUE}}));

    const Texture* const first = target.get();
    EXPECT_NE(Texture::GetTemporary(2, 1, PixelFormat::Rgb565).get(), first) << "it is still held";
    target.reset();
    // The sprite holds the texture as well, so letting go of target is not enough. Its node must
    // be destroyed, and the frame after that frees it.
    root.FindDeep("Sprite")->Destroy();
    test::StepFrames(1);
    const auto again = Texture::GetTemporary(2, 1, PixelFormat::Rgb565);
    EXPECT_EQ(again.get(), first);
    // The size matches but the format does not, so the texture may not be handed out for it.
    EXPECT_NE(Texture::GetTemporary(2, 1, PixelFormat::Rgba).get(), first);
}

} // namespace
} // namespace engine
