/*
 * Adds a rainbow trail, skins and an exhausted animation to the shared claw behaviour. Each update
 * runs the base first and then feeds the trail with the distance covered since the last one. A
 * successful grab moves the claw to the items' sorting layer, and collecting the items moves it
 * back, so `Init` must have looked up both layers before a grab.
 */
#include "game/claw/claws/types/basic_claw_controller.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "game/claw/items/item_base.hpp"
#include "game/foundation/animation/claw/basic_claw_animator.hpp"
#include "game/foundation/animation/claw/claw_skin_data.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/utils/engine_extensions.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

BasicClawController::BasicClawController(const Definition& definition, TrailRenderer& rainbowTrail,
                                         ParticleSystem& trailParticles)
    : ClawControllerBase(definition), _rainbowTrail(rainbowTrail), _trailParticles(trailParticles) {
    ToggleTrail(false);
}

void BasicClawController::Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
                               engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) {
    defaultLayerID = SortingLayerHelper::GetLayerID(SortingLayers::Claw);
    grabStateLayerID = SortingLayerHelper::GetLayerID(SortingLayers::Collectable);
    Animator().SetSortingLayer(defaultLayerID);
    ClawControllerBase::Init(config, camera, itemsContainer, positionBounds, soundsPack);
}

void BasicClawController::UpdateManually() {
    ClawControllerBase::UpdateManually();
    Animator().UpdatePipePosition();
    // The caches still hold the last update's values here and are renewed only afterwards; renewed
    // earlier, the speed would be 0 and a turn would go unnoticed.
    UpdateTrail(IsTransitioning() || IsCollectingItems(), std::abs(_cachedPosition.x - Position().x));
    _cachedDirection = Direction();
    _cachedPosition = Position();
}

bool BasicClawController::TryGrab(ICollideable& target) {
    if (!ClawControllerBase::TryGrab(target)) {
        return false;
    }
    // Reached only when the base has accepted the grab, so a refused tap leaves the layer alone.
    Animator().SetSortingLayer(grabStateLayerID);
    PlayFlashColorAnimation();
    return true;
}

void BasicClawController::CollectDetectedItems() {
    Animator().SetSortingLayer(defaultLayerID);
    for (ItemBase* item : CollectedItems()) {
        if (IsProperlyGrabbed(*item)) {
            item->SetSortingOrder(defaultLayerID);
        }
    }
    ClawControllerBase::CollectDetectedItems();
}

void BasicClawController::ToggleTrail(bool isEnabled) {
    _rainbowTrail.GetNode().SetActive(isEnabled);
}

void BasicClawController::SetSkin(const ClawSkinData& skin) {
    Animator().SetSkin(skin.PipeSprite(), skin.ClawSprites());
}

void BasicClawController::UnloadSkin() {
    Animator().UnloadSkin();
}

// Counts as a transition: `OnTransitionStart` opens it, and the animation's second callback closes
// it.
void BasicClawController::PlayExhaustedAnimation() {
    Animator().PlayBasicClawExhaustedAnimation([this] { PlaySound(ClawSound::NoEnergy, SoundsPack()); },
                                               [this](bool isShown) { OnTransitionComplete(isShown); });
    OnTransitionStart();
}

void BasicClawController::UpdateTrail(bool isHidden, float speed) {
    if (!_rainbowTrail.GetNode().IsActiveSelf()) {
        return;
    }
    // A turn clears the ribbon too, so that it doesn't fold back over itself.
    if ((isHidden || Direction() != _cachedDirection) && !_rainbowTrail.Points().empty()) {
        _rainbowTrail.Clear();
    }
    if (isHidden) {
        if (_trailParticles.IsEmitting()) {
            _trailParticles.StopEmitting();
        }
        return;
    }
    Seconds time = _rainbowTrail.Lifetime();
    // Growth depends on the frame time: at a speed of 0.2 and 60 frames a second it is 0.8 / 60,
    // about 0.013 s an update, so the full 0.3 s takes some 23 updates. Shrinking takes a fixed
    // 0.05 s an update, so a full trail is gone after about six.
    if (speed > TRAIL_THRESHOLD_VELOCITY && time < TRAIL_MAX_TIME) {
        time += (1 - speed) * Time::Delta();
    } else if (speed <= TRAIL_THRESHOLD_VELOCITY && time > 0) {
        // It may end a little below nothing, which draws no trail all the same.
        time -= TRAIL_TIME_REDUCTION;
    }
    _rainbowTrail.SetLifetime(time);
    TrailRendererExtensions::SetAlphaKey(_rainbowTrail, 1,
                                         TrailRendererExtensions::GetTrailLength(_rainbowTrail) * time);
    if (!_trailParticles.IsEmitting()) {
        _trailParticles.Play();
    }
}

} // namespace lumbrook::claw
