#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"

namespace lumbrook {

/// Makes a sprite sway in the wind from its first frame on. The swaying itself is the renderer's work; this hands it
/// the settings once.
class WindEffectController final : public engine::Component {
public:
    struct Definition {
        /// Bright where the sprite moves and dark where it keeps still; none leaves the sway to rise from the root.
        engine::Sprite intensityMask{};
        /// From 0, the mask unused, to 1, the mask alone deciding.
        float maskIntensity = 0;
        bool flipMask = false;
        /// The whole sprite rocking, in local units.
        float sineIntensity = 0;
        float timeOffset = 0;
        float windSpeed = 1;
        float waveSize = 1;
        /// The heights of four ripples sideways and towards the viewer.
        engine::Vec4 waveAlongX{0.025f, 0.08f, -0.14f, 0.098f};
        engine::Vec4 waveAlongZ{0.007f, 0.04f, -0.04f, 0.2f};
    };

    WindEffectController(engine::SpriteRenderer& spriteRenderer, Definition definition)
        : _spriteRenderer(spriteRenderer), _settings(std::move(definition)) {}

    void OnFirstRun() override;

private:
    engine::SpriteRenderer& _spriteRenderer;
    Definition _settings;
};

} // namespace lumbrook
