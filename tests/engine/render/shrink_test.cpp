/*
 * Measures how strongly a 100 x 100 picture is shrunk on a 100 x 100 pixel target, and checks what
 * a draw list makes of that. The fixture fills one list with quads, and `FootprintOf` turns its
 * vertices and indices, the picture's size and a view into `shrink`, `area` and `isExact`. Later
 * tests draw the same thing along two paths and compare the results, or read the batches that a
 * list with a view has formed. Quads pile up in the list until it is reset, so a loop over cases
 * resets it first, or each square would be measured along with the earlier ones.
 */
#include "engine/render/shrink.hpp"

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace engine {
namespace {

// As many pixels as the picture has texels, so under `FLAT` a square of side 100 shows one texel a
// pixel, and one of side s has a shrink of 100 / s.
constexpr Vec2 TARGET{100, 100};
/// One world unit is one pixel of the target, with the origin in its middle.
const Mat4 FLAT = glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, -1.0f, 1.0f);
/// A right angle of view: at a depth of 50 one world unit is one pixel.
const Mat4 DEEP = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.1f, 1000.0f);

/// A picture of 100 x 100 texels.
class ShrinkTest : public testing::Test {
protected:
    // Reset without a view of the target, since `Shrink` hands its own view to `FootprintOf`.
    ShrinkTest() { list.Reset({}); }

    /// Adds the whole picture over four corners, in order around it.
    void AddQuad(std::array<Vec3, 4> corners) {
        // Here v grows from the first corner to the second, which is upwards for an unturned
        // square.
        const std::array<Vertex, 4> vertices{
            {{corners[0], {0, 0}}, {corners[1], {0, 1}}, {corners[2], {1, 1}}, {corners[3], {1, 0}}}};
        list.Add(picture.get(), vertices, std::array<std::uint16_t, 6>{0, 1, 2, 0, 2, 3});
    }

    /// A square of `side` around `middle`, facing the eye, turned by `degrees`.
    void AddSquare(Vec2 middle, float side, float degrees = 0, float depth = 0) {
        // Only the offsets of the corners are turned, not `middle`, so a square spins in place
        // wherever it stands.
        const Mat4 turn = glm::rotate(Mat4(1), glm::radians(degrees), {0, 0, 1});
        std::array<Vec3, 4> corners{};
        const std::array<Vec2, 4> unit{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = Vec3(middle, depth) + Vec3(turn * Vec4(unit[i] * side / 2.0f, 0, 0));
        }
        AddQuad(corners);
    }

    // Takes in everything the list holds at the moment. The {100, 100} is the size of `picture` in
    // texels and has to change along with it.
    float Shrink(const Mat4& worldToClip = FLAT) const {
        return FootprintOf(list.Vertices(), list.Indices(), {100, 100}, {worldToClip, TARGET}).shrink;
    }

    // Declared before the list, which is handed its bare pointer, so that it is destroyed after
    // the list. The helpers read it on each call, so a test may swap it before it adds anything.
    std::shared_ptr<Texture> picture = Texture::Create(100, 100);
    DrawList list;
};

TEST_F(ShrinkTest, ItIsTheTexelsThatAPixelSpansAtMostOverTheTrianglesInSight) {
    struct Case {
        const char* what;
        std::vector<std::pair<Vec2, float>> squares;
        float degrees;
        float shrink;
    };
    // The shrink is the greatest found, not a mean: sides of 40 and 10 give 2.5 and 10, so 10 is
    // expected. The target ends at 50. A square of side 10 around 80 starts at 75 and counts for
    // nothing, while one around 52 starts at 47 and counts in full.
    const Case cases[] = {
        {"full size", {{{0, 0}, 100}}, 0, 1},
        {"half size", {{{0, 0}, 50}}, 0, 2},
        {"twice the size", {{{0, 0}, 200}}, 0, 0.5},
        {"turned", {{{0, 0}, 100}}, 45, 1},
        {"the smaller of two", {{{-20, 0}, 40}, {{20, 0}, 10}}, 0, 10},
        {"one out of sight", {{{0, 0}, 50}, {{80, 0}, 10}}, 0, 2},
        {"one partly in sight", {{{0, 0}, 50}, {{52, 0}, 10}}, 0, 10},
    };
    for (const Case& c : cases) {
        list.Reset({});
        for (const auto& [middle, side] : c.squares) {
            AddSquare(middle, side, c.degrees);
        }
        EXPECT_NEAR(Shrink(), c.shrink, 0.001) << c.what;
    }
}

TEST_F(ShrinkTest, ItFollowsTheStretchAndTheDepth) {
    // 100 pixels wide but 25 high: one texel a pixel across and 100 / 25 = 4 upwards, of which the
    // greater counts.
    AddQuad({{{-50, -12.5, 0}, {-50, 12.5, 0}, {50, 12.5, 0}, {50, -12.5, 0}}});
    EXPECT_NEAR(Shrink(), 4, 0.001) << "squeezed to a quarter of its height";

    list.Reset({});
    // At a depth of 100 the view is 200 units wide, so 100 units cover 50 pixels and 100 / 50 = 2.
    AddSquare({0, 0}, 100, 0, 100);
    EXPECT_NEAR(Shrink(DEEP), 2, 0.001) << "twice as deep as where it is drawn at full size";

    // Seen at a slant from a depth of 50 to 100, where 20 units span 10 pixels.
    list.Reset({});
    // Across the far edge that makes 100 / 10 = 10 texels a pixel, the least that may be reported.
    // The slope squeezes the rows there to about 13 a pixel, so the answer is held between bounds
    // and not to one number.
    AddQuad({{{-10, -10, 50}, {-10, 10, 100}, {10, 10, 100}, {10, -10, 50}}});
    EXPECT_GE(Shrink(DEEP), 10);
    EXPECT_LE(Shrink(DEEP), 20);

    list.Reset({});
    // The lower edge lies at a depth of -1, where dividing by the depth gives no usable place on
    // the target. The shrink is then infinite, not a number that looks plausible.
    AddQuad({{{-10, -10, -1}, {-10, 10, 5}, {10, 10, 5}, {10, -10, -1}}});
    EXPECT_TRUE(std::isinf(Shrink(DEEP))) << "reaching behind the eye";
}

TEST_F(ShrinkTest, APictureIsExactWhereEachPixelFallsOnATexelUpright) {
    struct Case {
        const char* what;
        Vec2 middle;
        float side;
        float degrees;
        bool isExact;
    };
    // A shrink of 1 is not enough: half a pixel aside, or turned by 90 degrees, the size still
    // fits but the picture is not exact. Half a turn keeps it exact, as rows stay rows and texels
    // still fall on whole pixels.
    const Case cases[] = {
        {"full size on the pixels", {0, 0}, 100, 0, true},
        {"moved by whole pixels", {3, -7}, 100, 0, true},
        {"upside down", {0, 0}, 100, 180, true},
        {"moved by half a pixel", {0.5f, 0}, 100, 0, false},
        {"turned", {0, 0}, 100, 90, false},
        {"shrunk", {0, 0}, 50, 0, false},
        {"enlarged", {0, 0}, 200, 0, false},
    };
    for (const Case& c : cases) {
        list.Reset({});
        AddSquare(c.middle, c.side, c.degrees);
        EXPECT_EQ(FootprintOf(list.Vertices(), list.Indices(), {100, 100}, {FLAT, TARGET}).isExact, c.isExact)
            << c.what;
    }
}

TEST_F(ShrinkTest, AQuadMeasuresAsItsTrianglesDoOneByOne) {
    struct Case {
        const char* what;
        Vec2 middle;
        float side;
        float degrees;
    };
    const Case cases[] = {
        {"full size on the pixels", {0, 0}, 100, 0},
        {"moved by whole pixels", {3, -7}, 100, 0},
        {"moved by half a pixel", {0.5f, 0}, 100, 0},
        {"turned", {0, 0}, 100, 30},
        {"shrunk and turned", {10, 5}, 37, 200},
        {"enlarged", {0, 0}, 230, 10},
        {"partly in sight", {52, 0}, 10, 0},
        {"out of sight", {80, 0}, 10, 45},
        {"too small to cover a pixel", {0, 0}, 1e-4f, 0},
    };
    // The same two triangles, listed in an order that no sprite uses.
    const std::array<std::uint32_t, 6> others{2, 3, 0, 1, 2, 0};
    // The tolerance grows with the shrink, because the square of side 1e-4 has one of about 100 /
    // 1e-4 = 1,000,000, where floats are too coarse for a small fixed tolerance.
    const auto expectAlike = [&](const char* what) {
        const Footprint quad = FootprintOf(list.Vertices(), list.Indices(), {100, 100}, {FLAT, TARGET});
        const Footprint apart = FootprintOf(list.Vertices(), others, {100, 100}, {FLAT, TARGET});
        EXPECT_NEAR(quad.shrink, apart.shrink, 1e-4f * apart.shrink) << what;
        EXPECT_NEAR(quad.area, apart.area, 1e-3f) << what;
        EXPECT_EQ(quad.isExact, apart.isExact) << what;
    };
    for (const Case& c : cases) {
        list.Reset({});
        AddSquare(c.middle, c.side, c.degrees);
        expectAlike(c.what);
    }
    // Its second triangle is four times the first.
    list.Reset({});
    // The first triangle has a base of 20 and a height of 20, an area of 200; the second has a
    // base of 80 and an area of 800. Measuring one and doubling it would be wrong here.
    AddQuad({{{-40, -10, 0}, {-10, 10, 0}, {10, 10, 0}, {40, -10, 0}}});
    expectAlike("no parallelogram");
}

TEST_F(ShrinkTest, ASpriteIsPlacedColouredCutAndSampledAsItsCornersWouldBe) {
    // Its bounds are uneven around the pivot, so a swapped or mirrored side would show.
    const auto sprite = Sprite(Sprite::Definition{.texture = picture, .min = {-30, -20}, .max = {50, 20}});
    const Mat4 moved =
        glm::scale(glm::rotate(glm::translate(Mat4(1), {3, 4, 0}), glm::radians(25.0f), {0, 0, 1}), {10, 8, 1});
    // The axes are neither of length one nor at right angles, so the sprite is a slanted
    // parallelogram. With 100 art units to a world unit, its lower left corner is at 2 - 0.15 -
    // 0.04 = 1.81 across.
    const Vec3 right(0.5f, 0.1f, 0);
    const Vec3 up(-0.2f, 0.75f, 0);
    const Vec3 pivot(2, -3, 0);
    const Color color{1, 0.5f, 0.25f, 0.8f};
    const Vec2 min = sprite.Min() / ART_UNITS_PER_WORLD_UNIT;
    const Vec2 max = sprite.Max() / ART_UNITS_PER_WORLD_UNIT;
    Mesh mask;
    // Smaller than the sprite on all sides, so the sprite reaches past the mask's edges.
    mask.AddQuad({1.95f, -3.05f}, {2.2f, -2.9f}, {0, 0}, {1, 1});

    struct Case {
        const char* what;
        std::function<void(DrawList&)> set;
        Color color;
        Blend blend = Blend::Normal;
    };
    // The sprite spans 1.81 to 2.29 across and -3.18 to -2.8 up, before the transform.
    const Case cases[] = {
        {"plain", [](DrawList&) {}, color},
        {"tinted, filled and faded",
         [](DrawList& list) {
             list.SetPaint({.tint = {0.5f, 1, 1, 0.5f}, .overlay = {0, 0, 1, 0.5f}});
             list.SetAlpha(0.5f);
         },
         color},
        {"additive", [](DrawList&) {}, color, Blend::Additive},
        {"painted additive", [](DrawList& list) { list.SetPaint({.blend = Blend::Additive}); }, color},
        {"in a gradient",
         [](DrawList& list) {
             list.SetPaint({}, VerticalGradient{{1, 0, 0, 1}, {0, 0, 1, 1}, -2.8f, -3.2f});
         },
         color},
        {"clear", [](DrawList&) {}, {1, 1, 1, 0}},
        {"faded out", [](DrawList& list) { list.SetAlpha(0); }, color},
        {"clipped",
         [](DrawList& list) {
             list.PushClip({2, -100}, {100, 100});
         },
         color},
        {"masked", [&](DrawList& list) { list.PushMask(picture.get(), mask); }, color},
    };
    for (const Case& c : cases) {
        const auto draw = [&](DrawList& list, bool isSprite) {
            // The transform and the case's state have to be set before anything is added, and in
            // the same order for both lists.
            list.Reset({}, DrawList::Sight{FLAT, TARGET});
            list.SetTransform(moved);
            c.set(list);
            if (isSprite) {
                list.AddSprite(sprite, pivot, right, up, c.color, c.blend);
                return;
            }
            // The corners run in the order `AddSprite` is expected to write them, since vertices
            // are compared index by index. The sprite's y points up while v runs down the picture,
            // so the lower left corner takes {0, 1}.
            const std::array<Vertex, 4> corners{{{pivot + right * min.x + up * min.y, {0, 1}, c.color},
                                                 {pivot + right * min.x + up * max.y, {0, 0}, c.color},
                                                 {pivot + right * max.x + up * max.y, {1, 0}, c.color},
                                                 {pivot + right * max.x + up * min.y, {1, 1}, c.color}}};
            list.Add(picture.get(), corners, std::array<std::uint16_t, 6>{0, 1, 2, 0, 2, 3}, c.blend);
        };
        DrawList direct;
        draw(direct, true);
        DrawList cornered;
        draw(cornered, false);

        // Stops the test on a mismatch, as the loop below reads both lists by the same index.
        ASSERT_EQ(direct.Vertices().size(), cornered.Vertices().size()) << c.what;
        for (std::size_t i = 0; i < direct.Vertices().size(); ++i) {
            const DrawList::PackedVertex& a = direct.Vertices()[i];
            const DrawList::PackedVertex& b = cornered.Vertices()[i];
            EXPECT_NEAR(glm::distance(a.position, b.position), 0, 1e-4f) << c.what << ", corner " << i;
            EXPECT_NEAR(glm::distance(a.uv, b.uv), 0, 1e-5f) << c.what << ", corner " << i;
            EXPECT_EQ(a.light, b.light) << c.what << ", corner " << i;
            EXPECT_EQ(a.dark, b.dark) << c.what << ", corner " << i;
            // A hair apart in the world may round to the next step of the mask.
            EXPECT_LE(std::abs(a.maskUv[0] - b.maskUv[0]) + std::abs(a.maskUv[1] - b.maskUv[1]), 2)
                << c.what << ", corner " << i;
        }
        EXPECT_TRUE(std::ranges::equal(direct.Indices(), cornered.Indices())) << c.what;
        ASSERT_EQ(direct.Batches().size(), cornered.Batches().size()) << c.what;
        for (std::size_t i = 0; i < direct.Batches().size(); ++i) {
            const DrawList::Batch& a = direct.Batches()[i];
            const DrawList::Batch& b = cornered.Batches()[i];
            EXPECT_EQ(std::tie(a.texture, a.mask, a.usesDark, a.sampling, a.firstIndex, a.indexCount),
                      std::tie(b.texture, b.mask, b.usesDark, b.sampling, b.firstIndex, b.indexCount))
                << c.what << ", batch " << i;
        }
    }
}

TEST_F(ShrinkTest, BatchesOfAMipmappedPictureBreakWhereItGoesFromShrunkToNot) {
    // Swapped before the first square is added, so that `AddSquare` draws the mipmapped page.
    picture = Texture::CreatePage(100, 100);
    const auto shrunk = [&](const DrawList& drawn) {
        std::vector<std::pair<bool, std::uint32_t>> batches;
        for (const DrawList::Batch& batch : drawn.Batches()) {
            // Six indices make a quad, so each pair tells whether a batch uses mipmaps and how
            // many squares it holds.
            batches.emplace_back(batch.sampling == Sampling::Mipmaps, batch.indexCount / 6);
        }
        return batches;
    };
    // Four pixels a unit. Drawn plainly, an unshrunk square looks the same, so a small one joins a shrunk batch.
    list.Reset({}, DrawList::Sight{FLAT, TARGET * 4.0f});
    // A side s covers 4s pixels, a shrink of 25 / s: 0.25, 2.5, 1.25, 0.5, 1.25 and 5. The two
    // squares of side 20 go different ways: the first stays in the mipmapped batch begun by 10,
    // the second in the plain one begun by 50.
    for (const float side : {100.0f, 10.0f, 20.0f, 50.0f, 20.0f, 5.0f}) {
        AddSquare({0, 0}, side);
    }
    EXPECT_EQ(shrunk(list),
              (std::vector<std::pair<bool, std::uint32_t>>{{false, 1}, {true, 2}, {false, 2}, {true, 1}}));

    // Without a view the size on the target is unknown, so even a square that was plain above gets
    // mipmaps.
    list.Reset({});
    AddSquare({0, 0}, 100);
    EXPECT_EQ(shrunk(list), (std::vector<std::pair<bool, std::uint32_t>>{{true, 1}})) << "with no sight of the target";
}

} // namespace
} // namespace engine
