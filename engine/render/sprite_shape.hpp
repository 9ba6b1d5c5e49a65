#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

enum class SpriteMode {
    /// Stretched over the area.
    Plain,
    /// The border keeps its size and the middle stretches.
    Sliced,
    /// The border keeps its size and the middle repeats from the bottom left.
    Tiled,
};

enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// How a sprite covers an area; shared by sprites in the world and images on a canvas.
struct SpriteShape {
    SpriteMode mode = SpriteMode::Plain;
    /// The area's units per art unit: it sizes borders and tiles.
    float scale = 1;
    /// The part that is shown, from 0 to 1. It cuts the picture, in any mode.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    /// Where a circular fill starts, in degrees counter-clockwise from the top.
    float fillStartAngle = 0;
};

/// Appends the triangles that draw `sprite` between two corners.
void AddSpriteShape(Mesh& mesh, const Sprite& sprite, Vec2 min, Vec2 max, const SpriteShape& shape = {},
                    Color color = {1, 1, 1, 1});

} // namespace engine
