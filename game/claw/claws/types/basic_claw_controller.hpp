#pragma once

#include "game/claw/claws/claw_controller_base.hpp"

namespace engine {
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace lumbrook {
class BasicClawAnimator;
struct ClawSkinData;
} // namespace lumbrook

namespace lumbrook::claw {

/// The claw that is paid with the area's energy.
class BasicClawController final : public ClawControllerBase {
public:
    BasicClawController(const Definition& definition, BasicClawAnimator& animator, engine::TrailRenderer& rainbowTrail,
                        engine::ParticleSystem& trailParticles);

    void UpdateManually() override;
    bool TryGrab(ICollideable& target) override;

    void ToggleTrail(bool isEnabled);
    void SetSkin(const ClawSkinData& skin);
    void UnloadSkin();
    /// It fizzles out and leaves.
    void PlayExhaustedAnimation();

private:
    bool IsCollectedItemAnimationOptimized() const override { return true; }
    void CollectDetectedItems() override;
    /// `speed` is in world units a frame.
    void UpdateTrail(bool isHidden, float speed);

    BasicClawAnimator& _animator;
    engine::TrailRenderer& _rainbowTrail;
    engine::ParticleSystem& _trailParticles;
    Directions _cachedDirection = Directions::Left;
    float _cachedX = 0;
};

} // namespace lumbrook::claw
