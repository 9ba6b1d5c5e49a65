/*
 * Draws a stored mesh with its texture coordinates mapped into a sprite's part of the texture.
 */
#include "engine/render/renderers/mesh_renderer.hpp"

namespace engine {

MeshRenderer::MeshRenderer(Mesh mesh, Sprite sprite, int order) : _mesh(std::move(mesh)), _sprite(std::move(sprite)) {
    SetSortingOrder(order);
}

void MeshRenderer::Emit(DrawList& list) {
    // Mapped on a copy, so the mesh keeps its fractions and a new sprite can be applied to them.
    std::vector<Vertex> vertices = _mesh.vertices;
    for (Vertex& vertex : vertices) {
        vertex.uv = _sprite.UvAt(vertex.uv);
    }
    list.Add(_sprite.GetTexture(), vertices, _mesh.indices);
}

} // namespace engine
