/*
 * Moves the ripple with the wading strength and gives the body a matching water level, or an empty
 * one without a strength.
 */
#include "game/hub/characters/animation/char_effects.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook::hub {

using namespace engine;

void CharEffects::SetWadingStrength(std::optional<float> strength) {
    if (!strength) {
        _parts.body.SetWaterLevel({});
        return;
    }
    _parts.ripple.GetNode().SetLocalPosition({0, *strength * _parts.wadingDepth, 0});
    // Read after the move, so that the level matches the ripple's new height above this node.
    _parts.body.SetWaterLevel(_parts.ripple.GetNode().Position().y - GetNode().Position().y);
}

} // namespace lumbrook::hub
