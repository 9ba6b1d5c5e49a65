#include "engine/render/shrink.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float NO_END = std::numeric_limits<float>::infinity();
/// Triangles of less area, in square pixels, cover no pixel's centre worth measuring.
constexpr float SMALLEST_AREA = 1e-6f;

/// Texels off by less are where they should be: the blends of the four nearest are far coarser.
constexpr float EXACT_TEXELS = 1e-3f;

/// Pieces of up to this many corners, nearly all, keep them on the stack.
constexpr std::size_t FEW_CORNERS = 16;

/// A corner on the target, in pixels from its middle.
struct Corner {
    Vec2 pixel;
    float depth;
    /// A bit for each side of the view that it lies beyond.
    unsigned outside;
};

/// Takes the world to the target's pixels, less the division by depth.
struct Placing {
    Placing(const Mat4& worldToClip, Vec2 pixels) : halfPixels(pixels / 2.0f) {
        const Mat4 rows = glm::transpose(worldToClip);
        x = rows[0] * halfPixels.x;
        y = rows[1] * halfPixels.y;
        w = rows[3];
        isFlat = Vec3(w) == Vec3(0) && w.w == 1;
    }

    Corner operator()(Vec3 position) const {
        const Vec4 point(position, 1);
        const Vec2 pixel(glm::dot(x, point), glm::dot(y, point));
        const float depth = isFlat ? 1 : glm::dot(w, point);
        // The view ends where a pixel is as far from the middle as half the target.
        const Vec2 edge = halfPixels * depth;
        const unsigned outside = (pixel.x > edge.x ? 1u : 0u) | (pixel.x < -edge.x ? 2u : 0u) |
                                 (pixel.y > edge.y ? 4u : 0u) | (pixel.y < -edge.y ? 8u : 0u);
        return {isFlat ? pixel : pixel / depth, depth, outside};
    }

    Vec2 halfPixels;
    Vec4 x;
    Vec4 y;
    Vec4 w;
    /// Orthographic: the depth is always 1.
    bool isFlat = false;
};

bool IsNear(float value, float target) {
    return std::abs(value - target) < EXACT_TEXELS;
}

/// Whether a pixel of the target is a texel, upright, with its centre on the texel's. `perPixel` takes steps on the
/// target to steps on the picture, and the target's `pixel`, from its middle, is at `texel`.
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

/// Whether four corners, taken as two triangles that share the first and third, make a parallelogram on the target
/// and on the picture. Then both triangles are drawn alike.
bool IsParallelogram(std::span<const Corner> corners, std::span<const std::uint32_t> indices, std::uint32_t lowest,
                     std::span<const DrawList::PackedVertex> used, Vec2 texels) {
    constexpr std::array<std::uint32_t, 6> QUAD{0, 1, 2, 0, 2, 3};
    if (corners.size() != 4 || indices.size() != QUAD.size()) {
        return false;
    }
    for (std::size_t i = 0; i < QUAD.size(); ++i) {
        if (indices[i] - lowest != QUAD[i]) {
            return false;
        }
    }
    const Vec2 pixels = corners[0].pixel + corners[2].pixel - corners[1].pixel - corners[3].pixel;
    const Vec2 uvs = (used[0].uv + used[2].uv - used[1].uv - used[3].uv) * texels;
    return IsNear(pixels.x, 0) && IsNear(pixels.y, 0) && IsNear(uvs.x, 0) && IsNear(uvs.y, 0);
}

} // namespace

Footprint FootprintOf(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices,
                      Vec2 texels, const DrawList::Sight& sight, float enough) {
    if (indices.empty()) {
        return {};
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
    const Placing place(sight.worldToClip, sight.pixels);
    for (std::size_t i = 0; i < count; ++i) {
        corners[i] = place(used[i].position);
    }
    // Most pieces are sprites, of which one triangle tells all.
    std::span<const std::uint32_t> measured = indices;
    float shares = 1;
    const bool isQuad = place.isFlat && IsParallelogram(corners, indices, lowest, used, texels);
    if (isQuad) {
        if ((corners[0].outside & corners[1].outside & corners[2].outside & corners[3].outside) != 0) {
            return {};
        }
        measured = indices.first(3);
        shares = 2;
    }
    // Squared, as are the lengths below.
    const float enoughSquared = enough * enough;
    float largest = 0;
    float area = 0;
    bool isExact = true;
    for (std::size_t i = 0; i + 3 <= measured.size() && largest <= enoughSquared; i += 3) {
        const std::array<std::uint32_t, 3> at{measured[i] - lowest, measured[i + 1] - lowest, measured[i + 2] - lowest};
        const Corner& a = corners[at[0]];
        const Corner& b = corners[at[1]];
        const Corner& c = corners[at[2]];
        if (!isQuad && (a.outside & b.outside & c.outside) != 0) {
            continue;
        }
        const float nearest = std::min({a.depth, b.depth, c.depth});
        if (nearest <= 0) {
            return {NO_END, area, false};
        }
        const glm::mat2 screen(b.pixel - a.pixel, c.pixel - a.pixel);
        const float doubleArea = glm::determinant(screen);
        if (std::abs(doubleArea) < 2 * SMALLEST_AREA) {
            continue;
        }
        area += std::abs(doubleArea) / 2;
        const Vec2 uvA = used[at[0]].uv;
        const glm::mat2 texture((used[at[1]].uv - uvA) * texels, (used[at[2]].uv - uvA) * texels);
        // Texels along each axis of the screen, times twice the area.
        const glm::mat2 perPixel = texture * glm::mat2(screen[1][1], -screen[0][1], -screen[1][0], screen[0][0]);
        // The mapping is straight only across the screen's plane; nearer its farthest corner a picture seen at a slant
        // is shrunk by up to this much more.
        const float slant = std::max({a.depth, b.depth, c.depth}) / nearest;
        const float stretch = std::max(glm::dot(perPixel[0], perPixel[0]), glm::dot(perPixel[1], perPixel[1]));
        largest = std::max(largest, stretch * slant * slant / (doubleArea * doubleArea));
        isExact = isExact && slant == 1 && IsExact(perPixel / doubleArea, a.pixel, uvA * texels, place.halfPixels);
    }
    return {std::sqrt(largest), area * shares, isExact};
}

} // namespace engine
