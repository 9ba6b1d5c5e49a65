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

    /// The parts' present looks are taken as those at rest.
    explicit MergeHintController(Definition definition);

    /// One beat of the heart.
    void Init(engine::Seconds hintScaleAnimDuration) { SetHintScaleAnimDuration(hintScaleAnimDuration); }
    void SetHintScaleAnimDuration(engine::Seconds duration) { _hintScaleAnimDuration = duration; }
    /// Of the glow's particles; their colour stays.
    void SetGlowAlpha(float alpha);
    void Toggle(bool isOn);
    void ToggleActiveMergeState(bool isOn);
    void ClearMergeStateEffects();

private:
    void SetLooks(bool isOverlapped);
    /// Grows to `peak` times its size, and then beats between that and its size.
    void Beat(engine::Node& node, float peak, std::optional<engine::Ease> ease = {}) const;

    Definition _parts;
    engine::Sprite _defaultState;
    engine::ParticleLayer _originalStars;
    engine::Vec3 _originalHeartPosition;
    engine::Seconds _hintScaleAnimDuration = 0;
};

} // namespace lumbrook::hub
