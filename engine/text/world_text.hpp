#pragma once

#include "engine/render/renderer.hpp"
#include "engine/text/text_block.hpp"

namespace engine {

/// Sizes are in art units, 100 to a world unit, like those of the sprite that the text is written on.
struct WorldTextDefinition {
    std::string text{};
    /// The box around the node. With none the text is one line, aligned on the node.
    Vec2 size{0};
    Color color{1, 1, 1, 1};
    TextStyle style{};
    int order = 0;
};

/// A text that stands in the world and is sorted like a sprite.
class WorldText final : public Renderer {
public:
    explicit WorldText(const WorldTextDefinition& definition = {});

    const std::string& GetText() const { return _block.Text(); }
    void SetText(std::string text);
    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(TextStyle style) { _block.SetStyle(std::move(style)); }
    void SetOutline(TextOutline outline);
    const TextBlock& Block() const { return _block; }

    std::optional<Bounds> LocalBounds() const override;

private:
    void Emit(DrawList& list) override;

    TextBlock _block;
};

/// Adds a child node with a text, at a local position in world units.
WorldText& AddWorldText(Node& parent, std::string name, const WorldTextDefinition& definition, Vec3 position = Vec3{0});

} // namespace engine
