/*
 * Measures how a plant sways by drawing it again and again and noting where its lowest and highest
 * vertices stand sideways. Each case passes other settings to the same measurement, which returns
 * the range covered by either end. Small thresholds then tell an end held still from one that
 * moves.
 */
#include "game/foundation/effects/wind_effect_controller.hpp"

#include "engine/render/draw_list.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumbrook {
namespace {

using namespace engine;

/// How far the lowest and the highest points of a swaying sprite stray sideways over a few seconds.
struct Sway {
    float root = 0;
    float top = 0;
};

Sway Measure(const WindEffectController::Definition& settings) {
    auto& plant = test::AddNode().Add<SpriteRenderer>(Sprite("map/apple_tree"));
    plant.GetNode().Add<WindEffectController>(plant, settings);
    test::StepFrames();

    std::vector<float> lowest;
    std::vector<float> highest;
    // Forty samples, 0.1 seconds apart, cover four seconds of movement. Every sample draws into a
    // fresh list, so vertices of earlier ones can't mix in.
    for (int sample = 0; sample < 40; ++sample) {
        DrawList list;
        list.Reset({});
        plant.Draw(list);
        const auto vertices = list.Vertices();
        // The vertices are compared by height alone; their sideways positions are read afterwards.
        const auto [low, high] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.y; });
        lowest.push_back(low.position.x);
        highest.push_back(high.position.x);
        test::StepSeconds(0.1f);
    }
    // The range is the largest value less the smallest, so positions of -0.2, 0.05 and 0.1 give
    // 0.3, and a constant offset of the plant counts for nothing.
    const auto spread = [](const std::vector<float>& xs) {
        const auto [low, high] = std::ranges::minmax(xs);
        return high - low;
    };
    return {spread(lowest), spread(highest)};
}

TEST(WindEffectController, TheMaskDecidesWhatMovesAndTheRockingMovesTheRootToo) {
    constexpr float STILL = 1e-4f;
    const Sprite mask = "map/canopy_sway";

    const Sway masked = Measure({.intensityMask = mask, .maskIntensity = 1});
    EXPECT_LT(masked.root, STILL);
    EXPECT_GT(masked.top, 0.01f);

    // Read upside down, the mask frees the trunk and holds the crown.
    const Sway flipped = Measure({.intensityMask = mask, .maskIntensity = 1, .flipMask = true});
    EXPECT_GT(flipped.root, 0.01f);
    EXPECT_LT(flipped.top, STILL);

    // With both waves set to zero, the rocking is what remains to be seen. It carries the lowest
    // point along, which the mask had held still in the first case.
    const Sway rocking = Measure({.sineIntensity = 0.05f, .waveAlongX = Vec4(0), .waveAlongZ = Vec4(0)});
    EXPECT_GT(rocking.root, 0.05f);
}

} // namespace
} // namespace lumbrook
