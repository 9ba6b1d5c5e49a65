/*
 * Puts a text block into the scene as a renderer. The block works in art units throughout.
 * Conversion to world units happens on the way out, in the bounds and in the transform for
 * drawing.
 */
#include "engine/text/world_text.hpp"

#include "engine/scene/node.hpp"

namespace engine {
namespace {

constexpr float WORLD_UNITS_PER_ART_UNIT = 1 / ART_UNITS_PER_WORLD_UNIT;

} // namespace

WorldText::WorldText(const WorldTextDefinition& definition) {
    _block.SetText(definition.text);
    _block.SetStyle(definition.style);
    // Centred on the node: a size of 200 by 100 runs from (-100, -50) to (100, 50).
    _block.SetBox(-definition.size / 2.f, definition.size / 2.f);
    SetColor(definition.color);
    SetSortingOrder(definition.order);
}

void WorldText::SetText(std::string text) {
    if (text != GetText()) {
        _block.SetText(std::move(text));
    }
}

void WorldText::SetOutline(TextOutline outline) {
    TextStyle style = Style();
    style.outline = outline;
    SetStyle(std::move(style));
}

std::optional<Bounds> WorldText::LocalBounds() const {
    const Bounds bounds = _block.GetBounds();
    return Bounds{bounds.min * WORLD_UNITS_PER_ART_UNIT, bounds.max * WORLD_UNITS_PER_ART_UNIT};
}

void WorldText::Emit(DrawList& list) {
    // Multiplied on the right, the scale acts on the block's points before the transform already
    // in the list.
    list.SetTransform(list.Transform() * Mat4(glm::mat3(WORLD_UNITS_PER_ART_UNIT)));
    _block.Draw(list, *this);
}

WorldText& AddWorldText(Node& parent, std::string name, const WorldTextDefinition& definition, Vec3 position) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    return node.Add<WorldText>(definition);
}

} // namespace engine
