#pragma once

#include "game/claw/claws/animators/vacuum_animator.hpp"
#include "game/claw/claws/claw_controller_base.hpp"

namespace engine {
class AreaEffector;
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace lumbrook::claw {

/// Shoots a rainbow into the pile and sucks up what lies in it. Items vanish as they reach the nozzle.
class VacuumController final : public ClawControllerBase<VacuumAnimator, VacuumAnimationData> {
public:
    struct Parts {
        engine::AreaEffector* vacuumPhysics = nullptr;
        /// The beam, and where it starts relative to the claw.
        engine::TrailRenderer* trailRenderer = nullptr;
        engine::Vec3 trailOffset{0};
        std::vector<engine::ParticleSystem*> trailParticles{};
        engine::ParticleSystem* starsParticles = nullptr;
    };

    static constexpr float FORCE_MAGNITUDE_OFFSET = 3.85f;
    static constexpr engine::Seconds TRAIL_COLOR_UPDATE_DELAY = 0.3f;
    static constexpr float TRAIL_POSITION_Y_OFFSET = -4;
    static constexpr engine::Seconds TRAIL_SPEED = 0.5f;
    static constexpr engine::Color TRANSPARENT_GREY_COLOR{0.5f, 0.5f, 0.5f, 0};

    VacuumController(const Definition& definition, Parts parts);

    void Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
              engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) override;
    void UpdateManually() override;
    bool TryGrab(ICollideable& target) override;

private:
    bool IsItemCollectedOnGrabAnimationEnd() const override { return true; }
    bool IsCollectedItemAnimationOptimized() const override { return false; }
    bool TryDetectItem(ItemBase& item) override;
    void CollectDetectedItems() override;
    void SpawnTrail(float targetHeight);

    Parts _vacuum;
    float _suctionForce = 0;
};

} // namespace lumbrook::claw
