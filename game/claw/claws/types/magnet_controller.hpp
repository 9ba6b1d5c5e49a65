/*
 * Extends the shared claw with a point effector whose force is set anew for each grab. `Init`
 * reads the force factor from the configuration, `TryGrab` scales it by the target's height, and
 * `CollectDetectedItems` brings the force back down once the base has collected.
 */
#pragma once

#include "engine/physics/effector.hpp"
#include "game/claw/claws/animators/magnet_animator.hpp"
#include "game/claw/claws/claw_controller_base.hpp"

namespace lumbrook::claw {

/// Stays high up and draws the items to itself, the harder the deeper they lie.
class MagnetController final : public ClawControllerBase<MagnetAnimator, MagnetAnimationData> {
public:
    MagnetController(const Definition& definition, engine::PointEffector& magnetPhysics)
        : ClawControllerBase(definition), _magnetPhysics(magnetPhysics) {}

    void Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
              engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) override {
        ClawControllerBase::Init(config, camera, itemsContainer, positionBounds, soundsPack);
        _magnetForce = Config().MagnetForce();
    }

    bool TryGrab(ICollideable& target) override {
        if (!ClawControllerBase::TryGrab(target)) {
            return false;
        }
        // The force grows with the distance from height 3.15: a target at 1 gives 2.15 times the
        // configured force, and one at -2 gives 5.15 times. A refused grab leaves the force as it
        // was.
        _magnetPhysics.SetForceMagnitude(std::abs(target.Position().y - FORCE_MAGNITUDE_OFFSET) * _magnetForce);
        return true;
    }

private:
    bool IsItemCollectedOnGrabAnimationEnd() const override { return true; }
    bool IsCollectedItemAnimationOptimized() const override { return true; }
    static constexpr float FORCE_MAGNITUDE_OFFSET = 3.15f;

    void CollectDetectedItems() override {
        ClawControllerBase::CollectDetectedItems();
        _magnetPhysics.SetForceMagnitude(1);
    }

    engine::PointEffector& _magnetPhysics;
    float _magnetForce = 0;
};

} // namespace lumbrook::claw
