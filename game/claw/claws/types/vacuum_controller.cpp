/*
 * Turns a successful grab into a beam that drops into the pile and a pull that depends on the
 * target's height. TryGrab starts both, UpdateManually keeps the beam in step with the claw's
 * pivot, and CollectDetectedItems hides it again. Init has to come before the first grab, because
 * it reads the multiplier of the pull.
 */
#include "game/claw/claws/types/vacuum_controller.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/physics/effector.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/claw/items/item_base.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr Seconds TRAIL_COLOR_UPDATE_TIME = 1;

} // namespace

VacuumController::VacuumController(const Definition& definition, Parts parts)
    : ClawControllerBase(definition), _vacuum(std::move(parts)) {
    // The node's active flag doubles as the sign that a beam is out, which UpdateManually tests,
    // so it starts cleared.
    _vacuum.trailRenderer->GetNode().SetActive(false);
}

void VacuumController::Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
                            engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) {
    ClawControllerBase::Init(config, camera, itemsContainer, positionBounds, soundsPack);
    _suctionForce = Config().SuctionForce();
}

void VacuumController::UpdateManually() {
    ClawControllerBase::UpdateManually();
    if (Node& trail = _vacuum.trailRenderer->GetNode(); trail.IsActiveSelf()) {
        const Vec3 scale = trail.LocalScale();
        trail.SetLocalScale({Animator().Pivot().LocalScale().x, scale.y, scale.z});
    }
}

bool VacuumController::TryGrab(ICollideable& target) {
    if (!ClawControllerBase::TryGrab(target)) {
        return false;
    }
    SpawnTrail(target.Position().y);
    // Grows with the distance from FORCE_MAGNITUDE_OFFSET on either side: a target at y -2 gives
    // 5.85 times the configured suction, one at 3.85 gives none.
    _vacuum.vacuumPhysics->SetForceMagnitude(std::abs(target.Position().y - FORCE_MAGNITUDE_OFFSET) * _suctionForce);
    return true;
}

bool VacuumController::TryDetectItem(ItemBase& item) {
    if (!ClawControllerBase::TryDetectItem(item)) {
        return false;
    }
    item.Collect(true);
    return true;
}

void VacuumController::CollectDetectedItems() {
    ClawControllerBase::CollectDetectedItems();
    _vacuum.vacuumPhysics->SetForceMagnitude(-1);
    _vacuum.trailRenderer->GetNode().SetActive(false);
}

void VacuumController::SpawnTrail(float targetHeight) {
    TrailRenderer& trail = *_vacuum.trailRenderer;
    Node& tip = trail.GetNode();
    trail.Clear();
    tip.SetPosition(Position() + _vacuum.trailOffset);
    tip.SetActive(true);
    // TRAIL_SPEED is a duration: the tip takes half a second, slow at first, and for a target at y
    // 1 stops at -3.
    tween::MoveY(tip, targetHeight + TRAIL_POSITION_Y_OFFSET, TRAIL_SPEED).SetEase(Ease::InQuart);
    trail.SetColor(colors::WHITE);
    tween::Tint(trail, TRANSPARENT_GREY_COLOR, TRAIL_COLOR_UPDATE_TIME).SetDelay(TRAIL_COLOR_UPDATE_DELAY);
    for (ParticleSystem* particles : _vacuum.trailParticles) {
        particles->Play();
    }
    _vacuum.starsParticles->GetNode().SetActive(true);
    _vacuum.starsParticles->Play();
}

} // namespace lumbrook::claw
