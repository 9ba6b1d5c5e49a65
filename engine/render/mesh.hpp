#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    /// Not premultiplied.
    Color color{1, 1, 1, 1};
};

/// Textured triangles. Both faces are drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void Clear();
    /// Appends four vertices: bottom left, top left, top right, bottom right.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color = {1, 1, 1, 1});
    /// Appends a convex polygon.
    void AddPolygon(std::span<const Vertex> corners);
    Bounds GetBounds() const;
};

} // namespace engine
