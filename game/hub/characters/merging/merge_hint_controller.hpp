#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace lumbrook::hub {

/// The heart over a character that the dragged one could merge with. It grows and glows while the two overlap.
class MergeHintController final : public engine::Component {
public:
    struct Definition {
        engine::Node& heartHint;
        engine::SpriteRenderer& hintFill;
        engine::Node& heartGlow;
        engine::ParticleSystem& starParticles;
        engine::ParticleSystem& glowParticles;
        // While overlapped.
        engine::Sprite possibleMergeFillSprite;
        float activeMergeStateHintScale = 1;
        float activeParticlesEmissionMultiplier = 1;
        float heartActiveOffsetY = 0;
    };

    /// Hidden until it is switched on.
    explicit MergeHintController(Definition definition);

    /// Takes the parts' present looks as those at rest; `hintScaleAnimDuration` is one beat of the heart.
    void Init(engine::Seconds hintScaleAnimDuration);
    void SetHintScaleAnimDuration(engine::Seconds duration) { _hintScaleAnimDuration = duration; }
    /// Of the glow's particles; their colour stays.
    void SetGlowAlpha(float alpha);
    void Toggle(bool isOn);
    void ToggleActiveMergeState(bool isOn);
    void ClearMergeStateEffects();

private:
    void SetHeartY(float y);
    void RestoreScales();
    /// Grows to `peak` times `scale`, and then beats between that and `scale`.
    void Beat(engine::Node& node, engine::Vec3 scale, float peak, std::optional<engine::Ease> ease = {},
              bool killFirst = true) const;

    Definition _parts;
    engine::Sprite _defaultState;
    engine::Vec3 _originalScale{1};
    float _originalEmission = 0;
    float _originalHeartY = 0;
    int _originalMaxParticles = 0;
    engine::Seconds _hintScaleAnimDuration = 0;
    engine::Vec3 _originalHeartScale{1};
    engine::ValueRange _originalSpeed{};
    engine::ValueRange _activeSpeed{};
};

} // namespace lumbrook::hub
