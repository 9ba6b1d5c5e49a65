#pragma once

#include "game/claw/claws/claw_controller_base.hpp"
#include "game/foundation/animation/claw/basic_claw_animator.hpp"

namespace engine {
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace lumbrook {
struct ClawSkinData;
} // namespace lumbrook

namespace lumbrook::claw {

/// The claw that is paid with the area's energy.
class BasicClawController final : public ClawControllerBase<BasicClawAnimator, ClawAnimationData> {
public:
    static constexpr float TRAIL_THRESHOLD_VELOCITY = 0.1f;
    static constexpr engine::Seconds TRAIL_TIME_REDUCTION = 0.05f;
    static constexpr engine::Seconds TRAIL_MAX_TIME = 0.3f;

    BasicClawController(const Definition& definition, engine::TrailRenderer& rainbowTrail,
                        engine::ParticleSystem& trailParticles);

    /// Looks up its sorting layers first.
    void Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
              engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) override;
    void UpdateManually() override;
    bool TryGrab(ICollideable& target) override;

    void ToggleTrail(bool isEnabled);
    void SetSkin(const ClawSkinData& skin);
    void UnloadSkin();
    /// It fizzles out and leaves.
    void PlayExhaustedAnimation();

private:
    bool IsItemCollectedOnGrabAnimationEnd() const override { return true; }
    bool IsCollectedItemAnimationOptimized() const override { return true; }
    void CollectDetectedItems() override;
    /// `speed` is in world units a frame.
    void UpdateTrail(bool isHidden, float speed);

    engine::TrailRenderer& _rainbowTrail;
    engine::ParticleSystem& _trailParticles;
    int defaultLayerID = 0;
    int grabStateLayerID = 0;
    Directions _cachedDirection = Directions::Left;
    engine::Vec3 _cachedPosition{0};
};

} // namespace lumbrook::claw
