#include "game/claw/claws/types/shooter_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/claw/items/balloon.hpp"
#include "game/claw/items/items_layout.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

ShooterController::ShooterController(const Definition& definition, Parts parts)
    : ClawControllerBase(definition), _shooter(std::move(parts)) {}

void ShooterController::Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
                             engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) {
    ClawControllerBase::Init(config, camera, itemsContainer, positionBounds, soundsPack);
    _shootForce = Config().ShootForce();
    _balloonsConfig = BalloonsConfig(Config());
}

bool ShooterController::TryGrab(ICollideable& target) {
    if (IsShooting() || !ClawControllerBase::TryGrab(target)) {
        return false;
    }
    // Winning the shooter while it is in play gives it turns without another show-up, which loads balloons only for
    // the turns it had: a grab with no balloon left would shoot nothing and never end, and the machine would hang.
    LoadBalloons(std::max(0, RemainingTurns()) + 1);
    _shootRoutine = StartRoutine(Shoot(target.Position().y));
    return true;
}

void ShooterController::OnTransitionComplete(bool isShown) {
    ClawControllerBase::OnTransitionComplete(isShown);
    if (isShown) {
        LoadBalloons(RemainingTurns());
        return;
    }
    for (Balloon* balloon : std::exchange(_spawnedBalloons, {})) {
        balloon->GetNode().Destroy();
    }
}

bool ShooterController::TryDetectItem(ItemBase& item) {
    item.OnCollisionEntered.Unsubscribe(this);
    if (!ClawControllerBase::TryDetectItem(item)) {
        return false;
    }
    CollectDetectedItems();
    return true;
}

void ShooterController::LoadBalloons(int count) {
    Node& container = *_shooter.container;
    while (std::ssize(_spawnedBalloons) < count) {
        const ItemTemplate& kind = Random::Pick(_shooter.balloonTemplates);
        const Vec3 place = container.LocalToWorld({Random::InsideUnitCircle(), 0});
        auto& balloon = dynamic_cast<Balloon&>(BuildItem(container, kind, place, _balloonsConfig.Physics()));
        balloon.SetGravityScale(0);
        // The tank lies on the claw's own detector: a live balloon would burst there as soon as a grab begins.
        balloon.Collider().SetEnabled(false);
        _spawnedBalloons.push_back(&balloon);
    }
}

Routine ShooterController::Shoot(float targetHeight) {
    co_await WaitSeconds(balloonShootDelay);
    if (_spawnedBalloons.empty()) {
        // The claw left during the wait and took its balloons with it.
        co_return;
    }
    Balloon& balloon = *_spawnedBalloons.front();
    _spawnedBalloons.pop_front();
    tween::Kill(balloon.GetNode());
    balloon.GetNode().SetParent(ItemsContainer(), Keep::World);
    balloon.GetNode().SetLocalPosition(_shooter.shootPoint->Position());
    balloon.Collider().SetEnabled(true);
    balloon.SetVelocity(-_shooter.shootPoint->Up() * (_shootForce + std::abs(targetHeight)));
    balloon.SetGravityScale(BALLOON_GRAVITY);
    balloon.AnimateScale(1);
    _shooter.shootParticles->GetNode().SetActive(true);
    _shooter.shootParticles->Play();
    co_await WaitSeconds(balloonCallbackDelay);
    balloon.OnCollisionEntered.Subscribe(this, [this](ItemBase& item) { TryDetectItem(item); });
    _shootRoutine = {};
}

} // namespace lumbrook::claw
