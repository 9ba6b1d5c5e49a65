#pragma once

#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

namespace engine {
class ParticleSystem;
class Renderer;
class SpriteRenderer;
} // namespace engine

namespace lumbrook {
class GlowstickEffect;
}

namespace lumbrook::hub {

/// The small effects that a character carries about: glowstick sparks, soap bubbles, and the ripple while it wades.
/// The character plays them; this keeps them.
class CharEffects final : public engine::Component {
public:
    struct Definition {
        engine::SpriteRenderer& ripple;
        std::vector<GlowstickEffect*> glowsticksFx;
        /// Blows to the right; mirrored for the left.
        engine::ParticleSystem& bubbleBlowFx;
    };

    explicit CharEffects(Definition definition) : _parts(std::move(definition)) {}

    engine::SpriteRenderer& Ripple() const { return _parts.ripple; }
    const std::vector<GlowstickEffect*>& GlowsticksFx() const { return _parts.glowsticksFx; }
    engine::ParticleSystem& BubbleBlowFx() const { return _parts.bubbleBlowFx; }

private:
    Definition _parts;
};

} // namespace lumbrook::hub
