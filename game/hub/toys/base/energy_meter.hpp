#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace lumbrook::hub {

/// The dial above an occupied toy that shows how much energy taps have put into it.
class EnergyMeter final : public engine::Component {
public:
    static constexpr engine::Seconds ANIM_APPEAR_DURATION = 0.45F;
    static constexpr engine::Seconds ANIM_HIDE_DURATION = 0.25F;
    static constexpr engine::Seconds ANIM_HIGHLIGHT_DURATION = 0.1F;
    static constexpr engine::Seconds ANIM_PULSATE_DURATION = 0.1F;
    static constexpr float ANIM_PULSATE_SCALE = 1.2F;
    /// The tilt of the world's camera, which the arrow faces.
    static constexpr float CAMERA_ROTATION_X = 45;
    static constexpr engine::Seconds PROGRESS_TWEEN_DURATION = 0.3F;
    static constexpr engine::Seconds SHOW_DELAY = 0.5F;

    struct Definition {
        /// Half of a full circular fill.
        engine::SpriteRenderer& fill;
        engine::Node& arrow;
        engine::SpriteRenderer& hightlight;
        engine::ParticleSystem& energyParticles;
    };

    explicit EnergyMeter(const Definition& definition) : _parts(definition) {}

    /// Call it once the toy stands in its place.
    void Init();
    void Toggle(bool on);
    void UpdateVisuals(float progress);

    bool IsShown() const { return _isShown; }
    float Progress() const { return _progress; }

private:
    void Apply(float value);

    Definition _parts;
    /// The flash overlay at rest and at its peak.
    engine::Color highlightDefaultColor{1, 1, 1, 0};
    engine::Color highlightAnimatedColor{1, 1, 1, 0.5F};
    engine::Tween _progressTween;
    engine::Vec3 _initialPosition{0};
    engine::Vec3 _initialArrowPosition{0};
    /// The other end of the arrow's arc: its start, mirrored.
    engine::Vec3 endArrowPosition{0};
    float _initialParticlesLifetime = 0;
    bool _isShown = false;
    float _progress = 0;
};

} // namespace lumbrook::hub
