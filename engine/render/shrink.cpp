#include "engine/render/shrink.hpp"

#include <glm/mat2x2.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Texels off by less are where they should be: the blends of the four nearest are far coarser.
constexpr float EXACT_TEXELS = 1e-3f;
/// Triangles of less area, in square pixels, cover no pixel's centre worth measuring.
constexpr float SMALLEST_AREA = 1e-6f;

/// Whether values in texels or pixels are as good as equal.
bool IsWithinTexels(float value, float target) {
    return std::abs(value - target) < EXACT_TEXELS;
}

/// Whether a pixel of the target is a texel, upright, with its centre on the texel's. `perPixel` takes steps on the
/// target to steps on the picture, and the target's `pixel`, from its middle, is at `texel`.
bool IsExact(const glm::mat2& perPixel, Vec2 pixel, Vec2 texel, Vec2 halfPixels) {
    if (!IsWithinTexels(std::abs(perPixel[0][0]), 1) || !IsWithinTexels(perPixel[0][1], 0) ||
        !IsWithinTexels(perPixel[1][0], 0) || !IsWithinTexels(std::abs(perPixel[1][1]), 1)) {
        return false;
    }
    // Counted from their corners, pixels' and texels' centres lie halfway between whole numbers.
    const Vec2 centre = glm::floor(pixel + halfPixels) + 0.5f - halfPixels;
    const Vec2 onPicture = texel + perPixel * (centre - pixel) - 0.5f;
    return IsWithinTexels(onPicture.x, std::round(onPicture.x)) && IsWithinTexels(onPicture.y, std::round(onPicture.y));
}

/// Most pieces are sprites seen straight on: four corners, two triangles that share the first and third, and a
/// parallelogram both on the target and on the picture, so that one triangle tells all.
bool IsFlatQuad(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices,
                const PixelPlacing& place) {
    if (!place.isFlat || indices.size() != 6) {
        return false;
    }
    const std::uint32_t first = indices[0];
    return indices[1] == first + 1 && indices[2] == first + 2 && indices[3] == first && indices[4] == first + 2 &&
           indices[5] == first + 3 && first + 4 <= vertices.size();
}

/// Measures such a quad into `footprint`, unless it is no parallelogram.
bool MeasureFlatQuad(const DrawList::PackedVertex* corners, Vec2 texels, const PixelPlacing& place,
                     Footprint& footprint) {
    const Vec2 a = place.FlatPixelOf(corners[0].position);
    const Vec2 b = place.FlatPixelOf(corners[1].position);
    const Vec2 c = place.FlatPixelOf(corners[2].position);
    const Vec2 d = place.FlatPixelOf(corners[3].position);
    const Vec2 pixels = a + c - b - d;
    const Vec2 uvs = (corners[0].uv + corners[2].uv - corners[1].uv - corners[3].uv) * texels;
    if (!IsWithinTexels(pixels.x, 0) || !IsWithinTexels(pixels.y, 0) || !IsWithinTexels(uvs.x, 0) ||
        !IsWithinTexels(uvs.y, 0)) {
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
    footprint.isExact = IsWithinTexels(footprint.shrink, 1) && IsWithinTexels(perPixel[0][1] * inverse, 0) &&
                        IsWithinTexels(perPixel[1][0] * inverse, 0) &&
                        IsExact(perPixel * inverse, a, uvA * texels, place.halfPixels);
    return true;
}

constexpr float NO_END = std::numeric_limits<float>::infinity();

/// Pieces of up to this many corners, nearly all, keep them on the stack.
constexpr std::size_t FEW_CORNERS = 16;

/// A corner on the target, in pixels from its middle.
struct Corner {
    Vec2 pixel;
    float depth;
    /// A bit for each side of the view that it lies beyond.
    unsigned outside;
};

/// Places a corner, with how it lies to the view.
Corner CornerOf(const PixelPlacing& place, Vec3 position) {
    const Vec4 point(position, 1);
    const Vec2 pixel(glm::dot(place.x, point), glm::dot(place.y, point));
    const float depth = place.isFlat ? 1 : glm::dot(place.w, point);
    // The view ends where a pixel is as far from the middle as half the target.
    const Vec2 edge = place.halfPixels * depth;
    const unsigned outside = (pixel.x > edge.x ? 1u : 0u) | (pixel.x < -edge.x ? 2u : 0u) |
                             (pixel.y > edge.y ? 4u : 0u) | (pixel.y < -edge.y ? 8u : 0u);
    return {place.isFlat ? pixel : pixel / depth, depth, outside};
}

/// What the triangles measured so far add up to.
struct Tally {
    /// Squared.
    float largest = 0;
    float area = 0;
    bool isExact = true;
};

/// Adds one triangle in sight, which must not reach behind the eye.
void Add(Tally& tally, const Corner& a, const Corner& b, const Corner& c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 texels,
         const PixelPlacing& place) {
    const glm::mat2 screen(b.pixel - a.pixel, c.pixel - a.pixel);
    const float doubleArea = glm::determinant(screen);
    if (std::abs(doubleArea) < 2 * SMALLEST_AREA) {
        return;
    }
    tally.area += std::abs(doubleArea) / 2;
    const glm::mat2 texture((uvB - uvA) * texels, (uvC - uvA) * texels);
    // Texels along each axis of the screen, times twice the area.
    const glm::mat2 perPixel = texture * glm::mat2(screen[1][1], -screen[0][1], -screen[1][0], screen[0][0]);
    const float stretch = std::max(glm::dot(perPixel[0], perPixel[0]), glm::dot(perPixel[1], perPixel[1]));
    // The mapping is straight only across the screen's plane; nearer its farthest corner a picture seen at a slant is
    // shrunk by up to this much more.
    const float slant =
        place.isFlat ? 1 : std::max({a.depth, b.depth, c.depth}) / std::min({a.depth, b.depth, c.depth});
    tally.largest = std::max(tally.largest, stretch * slant * slant / (doubleArea * doubleArea));
    tally.isExact =
        tally.isExact && slant == 1 && IsExact(perPixel / doubleArea, a.pixel, uvA * texels, place.halfPixels);
}

} // namespace

Footprint FootprintOf(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices,
                      Vec2 texels, const PixelPlacing& place, float enough) {
    if (indices.empty()) {
        return {};
    }
    Footprint footprint;
    if (IsFlatQuad(vertices, indices, place) && MeasureFlatQuad(&vertices[indices[0]], texels, place, footprint)) {
        return footprint;
    }
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const std::size_t count = highest - lowest + 1;
    // Each corner is placed once, although most are shared by two triangles. Left unset, since clearing took longer
    // than all the rest.
    std::array<Corner, FEW_CORNERS> few;
    static std::vector<Corner> many;
    if (count > few.size()) {
        many.resize(count);
    }
    const std::span<Corner> corners(count > few.size() ? many.data() : few.data(), count);
    const auto used = vertices.subspan(lowest, count);
    for (std::size_t i = 0; i < count; ++i) {
        corners[i] = CornerOf(place, used[i].position);
    }
    // Squared, as are the lengths in the tally.
    const float enoughSquared = enough * enough;
    Tally tally;
    for (std::size_t i = 0; i + 3 <= indices.size() && tally.largest <= enoughSquared; i += 3) {
        const std::array<std::uint32_t, 3> at{indices[i] - lowest, indices[i + 1] - lowest, indices[i + 2] - lowest};
        const Corner& a = corners[at[0]];
        const Corner& b = corners[at[1]];
        const Corner& c = corners[at[2]];
        if ((a.outside & b.outside & c.outside) != 0) {
            continue;
        }
        if (std::min({a.depth, b.depth, c.depth}) <= 0) {
            return {NO_END, tally.area, false};
        }
        Add(tally, a, b, c, used[at[0]].uv, used[at[1]].uv, used[at[2]].uv, texels, place);
    }
    return {std::sqrt(tally.largest), tally.area, tally.isExact};
}

} // namespace engine
