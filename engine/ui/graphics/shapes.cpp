/*
 * Draws the white sprites in code, from functions that give the distance to a shape's edge,
 * negative inside. DrawShape samples such a function at each pixel and turns the distance into
 * coverage. Boxes and frames are kept in a map by radius and thickness, and each sign in a static
 * of its own.
 */
#include "engine/ui/graphics/shapes.hpp"

#include "engine/render/texture.hpp"

#include <map>

namespace engine::ui {
namespace {

constexpr float PIXELS_PER_UNIT = 1.5f;
/// Half the width of the strip that a box stretches.
constexpr float HALF_MIDDLE = 1;
constexpr float SIGN_REACH = 20;
constexpr float SIGN_STROKE = 4;

/// A white square sprite that reaches `reach` from its middle, filled where `distanceTo` is negative.
Sprite DrawShape(float reach, float border, const auto& distanceTo) {
    // A reach of 20 gives 60 pixels a side, each two thirds of a unit wide.
    const int side = CeilToInt(2 * reach * PIXELS_PER_UNIT);
    const float unitsPerPixel = 2 * reach / static_cast<float>(side);
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // Samples the pixel's centre. Rows are flipped because the first row of pixels is the
            // top, while y points up in the shape.
            const Vec2 point = (Vec2(column, side - 1 - row) + 0.5f) * unitsPerPixel - reach;
            // Smooths the edge over one pixel: a centre right on it is half covered, and half a
            // pixel further in or out is full or empty.
            const float coverage = Clamp01(0.5f - distanceTo(point) / unitsPerPixel);
            pixels.insert(pixels.end(), 4, static_cast<std::uint8_t>(RoundToInt(coverage * 255)));
        }
    }
    return Sprite({.texture = Texture::Create(side, side, PixelFormat::Rgba, pixels),
                   .min = Vec2(-reach),
                   .max = Vec2(reach),
                   .border = {border, border, border, border}});
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point, Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along)));
}

Sprite DrawBentStroke(Vec2 start, Vec2 bend, Vec2 end) {
    return DrawShape(SIGN_REACH, 0, [&](Vec2 point) {
        return std::min(DistanceToSegment(point, start, bend), DistanceToSegment(point, bend, end)) - SIGN_STROKE;
    });
}

} // namespace

Sprite RoundedBox(float radius) {
    // Thicker than the box is deep, so no hole opens: at radius 8 the thickness is 18, and the
    // middle gives max(-8, 8 - 18) = -8, which is filled.
    return RoundedFrame(radius, 2 * (radius + HALF_MIDDLE));
}

Sprite RoundedFrame(float radius, float thickness) {
    static std::map<std::pair<float, float>, Sprite> frames;
    Sprite& frame = frames[{radius, thickness}];
    if (!frame) {
        frame = DrawShape(radius + HALF_MIDDLE, radius, [&](Vec2 point) {
            const float outside = glm::length(glm::max(glm::abs(point) - HALF_MIDDLE, 0.f)) - radius;
            // Cuts out the inside: with a thickness of 2, a point 1 deep gives max(-1, -1) and is
            // filled, one 5 deep gives max(-5, 3) and is empty.
            return std::max(outside, -outside - thickness);
        });
    }
    return frame;
}

Sprite CheckMark() {
    static const Sprite mark = DrawBentStroke({-13, 0}, {-4, -10}, {13, 11});
    return mark;
}

Sprite Chevron() {
    static const Sprite chevron = DrawBentStroke({-12, 6}, {0, -6}, {12, 6});
    return chevron;
}

} // namespace engine::ui
