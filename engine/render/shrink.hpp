#pragma once

#include "engine/render/draw_list.hpp"

#include <glm/mat2x2.hpp>

#include <cmath>
#include <limits>

namespace engine {

/// Makes mipmapped pictures sharper: each is read from its full-size level until it is shrunk to about half.
inline constexpr float MIPMAP_BIAS = -0.45f;
/// Up to this many texels a pixel, sampling that picks the nearest mipmap reads the full-size level alone, so that
/// plain sampling, which a software rasteriser does far faster, draws the same.
inline const float LARGEST_PLAIN_SHRINK = std::exp2(0.5f - MIPMAP_BIAS);

/// How triangles of a texture of `texels` land on the target, over those that reach it.
struct Footprint {
    /// The most texels that one pixel spans, along the target's x or y. Under 1 the picture is enlarged. A triangle
    /// that reaches behind the eye counts as shrunk without end.
    float shrink = 0;
    /// The pixels covered, overlaps counted twice.
    float area = 0;
    /// Drawn at full size and upright, each pixel's centre on a texel's centre.
    bool isExact = true;
};

/// Texels off by less are where they should be: the blends of the four nearest are far coarser.
inline constexpr float EXACT_TEXELS = 1e-3f;
/// Triangles of less area, in square pixels, cover no pixel's centre worth measuring.
inline constexpr float SMALLEST_AREA = 1e-6f;

inline bool IsNear(float value, float target) {
    return std::abs(value - target) < EXACT_TEXELS;
}

/// Whether a pixel of the target is a texel, upright, with its centre on the texel's. `perPixel` takes steps on the
/// target to steps on the picture, and the target's `pixel`, from its middle, is at `texel`.
bool IsExact(const glm::mat2& perPixel, Vec2 pixel, Vec2 texel, Vec2 halfPixels);

/// Most pieces are sprites seen straight on: four corners, two triangles that share the first and third, and a
/// parallelogram both on the target and on the picture, so that one triangle tells all. Measured in line, since the
/// view draws thousands of them.
[[gnu::always_inline]] inline bool IsFlatQuad(std::span<const DrawList::PackedVertex> vertices,
                                              std::span<const std::uint32_t> indices, const PixelPlacing& place) {
    if (!place.isFlat || indices.size() != 6) {
        return false;
    }
    const std::uint32_t first = indices[0];
    return indices[1] == first + 1 && indices[2] == first + 2 && indices[3] == first && indices[4] == first + 2 &&
           indices[5] == first + 3 && first + 4 <= vertices.size();
}

/// Measures such a quad into `footprint`, unless it is no parallelogram.
inline bool MeasureFlatQuad(const DrawList::PackedVertex* corners, Vec2 texels, const PixelPlacing& place,
                            Footprint& footprint) {
    const Vec2 a = place.FlatPixelOf(corners[0].position);
    const Vec2 b = place.FlatPixelOf(corners[1].position);
    const Vec2 c = place.FlatPixelOf(corners[2].position);
    const Vec2 d = place.FlatPixelOf(corners[3].position);
    const Vec2 pixels = a + c - b - d;
    const Vec2 uvs = (corners[0].uv + corners[2].uv - corners[1].uv - corners[3].uv) * texels;
    if (!IsNear(pixels.x, 0) || !IsNear(pixels.y, 0) || !IsNear(uvs.x, 0) || !IsNear(uvs.y, 0)) {
        return false;
    }
    footprint = {};
    const Vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
    const Vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
    if (low.x > place.halfPixels.x || low.y > place.halfPixels.y || high.x < -place.halfPixels.x ||
        high.y < -place.halfPixels.y) {
        return true;
    }
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    const float doubleArea = ab.x * ac.y - ab.y * ac.x;
    if (std::abs(doubleArea) < 2 * SMALLEST_AREA) {
        return true;
    }
    const Vec2 uvA = corners[0].uv;
    const glm::mat2 texture((corners[1].uv - uvA) * texels, (corners[2].uv - uvA) * texels);
    // Texels along each axis of the screen, times twice the area.
    const glm::mat2 perPixel = texture * glm::mat2(ac.y, -ab.y, -ac.x, ab.x);
    const float stretch = std::max(glm::dot(perPixel[0], perPixel[0]), glm::dot(perPixel[1], perPixel[1]));
    const float inverse = 1 / doubleArea;
    footprint.shrink = std::sqrt(stretch) * std::abs(inverse);
    footprint.area = std::abs(doubleArea);
    // Only a picture at full size and upright can be exact, which few are.
    footprint.isExact = IsNear(footprint.shrink, 1) && IsNear(perPixel[0][1] * inverse, 0) &&
                        IsNear(perPixel[1][0] * inverse, 0) &&
                        IsExact(perPixel * inverse, a, uvA * texels, place.halfPixels);
    return true;
}

/// The count stops once the shrink passes `enough`, with the area of the triangles counted so far.
Footprint FootprintOf(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices,
                      Vec2 texels, const PixelPlacing& place, float enough = std::numeric_limits<float>::infinity());

} // namespace engine
