#pragma once

#include "engine/render/bounds.hpp"
#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

namespace lumbrook {
class GlowstickEffect;
}

namespace lumbrook::hub {

/// The small effects that a character carries about: glowstick sparks, soap bubbles, and the ripple while it wades.
class CharEffects final : public engine::Component {
public:
    struct Definition {
        engine::Renderer& body;
        engine::Renderer& ripple;
        /// How much of the figure is under water in the middle of a pool.
        float wadingDepth = 0;
        std::vector<GlowstickEffect*> glowsticksFx;
        /// Blows to the right from its parent, which is mirrored for the left.
        engine::ParticleSystem& bubbleBlowFx;
    };

    explicit CharEffects(Definition definition) : _parts(std::move(definition)) {}

    /// Lights the first glowstick that is still dark, if the item is one.
    void InitializeGlowsticksEffect(ItemTypes itemType);
    void PlayGlowsticksEffect(Directions direction);
    void HideGlowsticksEffect();

    void PlayBubbleBlowEffect(Directions direction, bool isAtOtherPomble);
    /// The bubbles in the air float on.
    void StopBubbleBlowEffect();

    void PlayWaterEffect(const engine::Bounds& waterBounds);
    void StopWaterEffect();
    /// The ripple is strongest, and the feet deepest, in the middle of the water.
    void UpdateWaterEffectTransparency();

private:
    Definition _parts;
    engine::Bounds _currentWaterBounds;
};

} // namespace lumbrook::hub
