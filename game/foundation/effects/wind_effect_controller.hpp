#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"

namespace lumbrook {

/// Makes a sprite sway in the wind from its first frame on. The swaying itself is the renderer's work.
class WindEffectController final : public engine::Component {
public:
    WindEffectController(engine::SpriteRenderer& renderer, const engine::Wind& wind)
        : _renderer(renderer), _wind(wind) {}

    void OnFirstRun() override { _renderer.SetWind(_wind); }

private:
    engine::SpriteRenderer& _renderer;
    engine::Wind _wind;
};

} // namespace lumbrook
