#include "engine/render/shrink.hpp"

#include <algorithm>

namespace engine {
namespace {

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

} // namespace

bool IsExact(const glm::mat2& perPixel, Vec2 pixel, Vec2 texel, Vec2 halfPixels) {
    if (!IsNear(std::abs(perPixel[0][0]), 1) || !IsNear(perPixel[0][1], 0) || !IsNear(perPixel[1][0], 0) ||
        !IsNear(std::abs(perPixel[1][1]), 1)) {
        return false;
    }
    // Counted from their corners, pixels' and texels' centres lie halfway between whole numbers.
    const Vec2 centre = glm::floor(pixel + halfPixels) + 0.5f - halfPixels;
    const Vec2 onPicture = texel + perPixel * (centre - pixel) - 0.5f;
    return IsNear(onPicture.x, std::round(onPicture.x)) && IsNear(onPicture.y, std::round(onPicture.y));
}

namespace {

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
