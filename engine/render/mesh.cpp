/*
 * Builds triangle lists out of convex polygons; a quad is just a polygon of four corners.
 */
#include "engine/render/mesh.hpp"

#include <array>
#include <limits>

namespace engine {

// The vectors keep their storage, so a mesh that is refilled often seldom allocates.
void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    const std::array<Vertex, 4> corners{{{{min.x, min.y, 0}, uvMin, color},
                                         {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
                                         {{max.x, max.y, 0}, uvMax, color},
                                         {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}};
    AddPolygon(corners);
}

void Mesh::AddPolygon(std::span<const Vertex> corners) {
    const std::size_t first = vertices.size();
    // Indices have 16 bits. A polygon that would take the mesh past 65535 vertices is left out
    // whole, so no index wraps round.
    if (corners.size() < 3 || first + corners.size() > std::numeric_limits<std::uint16_t>::max()) {
        return;
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner, which is why the polygon must be convex: corners 4, 5, 6, 7
    // give 4 5 6 and 4 6 7.
    for (std::size_t last = first + 2; last < vertices.size(); ++last) {
        for (const std::size_t index : {first, last - 1, last}) {
            indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starts from a real vertex, since a box started at zero would take in the origin too.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

} // namespace engine
