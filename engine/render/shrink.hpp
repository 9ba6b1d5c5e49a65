#pragma once

#include "engine/render/draw_list.hpp"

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

/// The count stops once the shrink passes `enough`, with the area of the triangles counted so far.
Footprint FootprintOf(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices,
                      Vec2 texels, const PixelPlacing& place, float enough = std::numeric_limits<float>::infinity());

} // namespace engine
