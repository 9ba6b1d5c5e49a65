#pragma once

#include "game/claw/claws/animators/shooter_animator.hpp"
#include "game/claw/claws/claw_controller_base.hpp"

#include <deque>

namespace engine {
class ParticleSystem;
}

namespace lumbrook::claw {

class Balloon;

/// The limits within which a loaded balloon moves, those of every item of the machine.
class BalloonsConfig {
public:
    BalloonsConfig() = default;
    explicit BalloonsConfig(const GameConfig& config) : _physics(config.ItemPhysics()) {}

    engine::Vec2 MaxVelocity() const { return _physics.maxVelocity; }
    float MaxGravityScale() const { return _physics.maxGravityScale; }
    float GravityUpdateSpeed() const { return _physics.gravityUpdateSpeed; }
    engine::Seconds GravityUpdateDelay() const { return _physics.gravityUpdateDelay; }
    const ItemPhysicsConfig& Physics() const { return _physics; }

private:
    ItemPhysicsConfig _physics;
};

/// Fires a balloon into the pile to stir it up. Its grab ends when the balloon bursts.
class ShooterController final : public ClawControllerBase<ShooterAnimator, ShooterAnimationData> {
public:
    static constexpr float BALLOON_GRAVITY = 1.15f;

    struct Parts {
        engine::ParticleSystem* shootParticles = nullptr;
        /// Holds the loaded balloons, at its own scale.
        engine::Node* container = nullptr;
        /// A shot leaves from here, against its up axis.
        engine::Node* shootPoint = nullptr;
        std::vector<ItemTemplate> balloonTemplates{};
    };

    ShooterController(const Definition& definition, Parts parts);

    void Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
              engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) override;
    bool TryGrab(ICollideable& target) override;
    bool IsShooting() const { return static_cast<bool>(_shootRoutine); }

private:
    bool IsCollectedItemAnimationOptimized() const override { return false; }
    bool IsItemCollectedOnGrabAnimationEnd() const override { return false; }
    void OnTransitionComplete(bool isShown) override;
    bool TryDetectItem(ItemBase& item) override;
    void LoadBalloons(int count);
    engine::Routine Shoot(float targetHeight);

    Parts _shooter;
    float _shootForce = 0;
    BalloonsConfig _balloonsConfig;
    std::deque<Balloon*> _spawnedBalloons;
    engine::RoutineHandle _shootRoutine;
    /// Before a balloon leaves.
    const engine::Seconds balloonShootDelay = 0.25f;
    /// Before a shot balloon reports its contacts, so that it clears the claw.
    const engine::Seconds balloonCallbackDelay = 0.05f;
};

} // namespace lumbrook::claw
