#pragma once

#include "game/claw/claws/claw_controller_base.hpp"

#include <deque>

namespace engine {
class ParticleSystem;
}

namespace lumbrook::claw {

class Balloon;

/// Fires a balloon into the pile to stir it up. Its grab ends when the balloon bursts.
class ShooterController final : public ClawControllerBase {
public:
    struct Parts {
        engine::ParticleSystem* shootParticles = nullptr;
        /// Holds the loaded balloons, at its own scale.
        engine::Node* container = nullptr;
        /// A shot leaves from here, against its up axis.
        engine::Node* shootPoint = nullptr;
        std::vector<ItemTemplate> balloonTemplates{};
    };

    ShooterController(const Definition& definition, Parts parts);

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
    std::deque<Balloon*> _spawnedBalloons;
    engine::RoutineHandle _shootRoutine;
};

} // namespace lumbrook::claw
