#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// Draws a mesh. Its texture coordinates are fractions of the sprite from the bottom left; with no sprite the vertex
/// colours alone show.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(Mesh mesh = {}, Sprite sprite = {}, int order = 0);

    Mesh& GetMesh() { return _mesh; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    std::optional<Bounds> LocalBounds() const override { return _mesh.GetBounds(); }

private:
    void Emit(DrawList& list) override;

    Mesh _mesh;
    Sprite _sprite;
};

} // namespace engine
