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
/// The character plays them; this keeps them, and sinks the feet into the water as the ripple grows.
class CharEffects final : public engine::Component {
public:
    struct Definition {
        engine::Renderer& body;
        engine::SpriteRenderer& ripple;
        /// How much of the figure is under water in the middle of a pool.
        float wadingDepth = 0;
        std::vector<GlowstickEffect*> glowsticksFx;
        /// Blows to the right from its parent, which is mirrored for the left.
        engine::ParticleSystem& bubbleBlowFx;
    };

    explicit CharEffects(Definition definition) : _parts(std::move(definition)) {}

    engine::SpriteRenderer& Ripple() const { return _parts.ripple; }
    const std::vector<GlowstickEffect*>& GlowsticksFx() const { return _parts.glowsticksFx; }
    engine::ParticleSystem& BubbleBlowFx() const { return _parts.bubbleBlowFx; }

    /// From 1 in the middle of the water to 0 at its edge; none out of it.
    void SetWadingStrength(std::optional<float> strength);

private:
    Definition _parts;
};

} // namespace lumbrook::hub
