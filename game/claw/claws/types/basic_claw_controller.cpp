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

constexpr int DEFAULT_LAYER = SortingLayerHelper::GetLayerID(SortingLayers::Claw);
constexpr int GRAB_STATE_LAYER = SortingLayerHelper::GetLayerID(SortingLayers::Collectable);
constexpr float TRAIL_THRESHOLD_VELOCITY = 0.1f;
constexpr Seconds TRAIL_TIME_REDUCTION = 0.05f;
constexpr Seconds TRAIL_MAX_TIME = 0.3f;

} // namespace

BasicClawController::BasicClawController(const Definition& definition, BasicClawAnimator& animator,
                                         TrailRenderer& rainbowTrail, ParticleSystem& trailParticles)
    : ClawControllerBase(definition), _animator(animator), _rainbowTrail(rainbowTrail),
      _trailParticles(trailParticles) {
    _animator.SetSortingLayer(DEFAULT_LAYER);
    ToggleTrail(false);
}

void BasicClawController::UpdateManually() {
    ClawControllerBase::UpdateManually();
    _animator.UpdatePipePosition();
    if (_rainbowTrail.GetNode().IsActiveSelf()) {
        UpdateTrail(IsTransitioning() || IsCollectingItems(), std::abs(_cachedX - Position().x));
    }
    _cachedDirection = Direction();
    _cachedX = Position().x;
}

bool BasicClawController::TryGrab(ICollideable& target) {
    if (!ClawControllerBase::TryGrab(target)) {
        return false;
    }
    _animator.SetSortingLayer(GRAB_STATE_LAYER);
    PlayFlashColorAnimation();
    return true;
}

void BasicClawController::CollectDetectedItems() {
    _animator.SetSortingLayer(DEFAULT_LAYER);
    for (ItemBase* item : CollectedItems()) {
        item->SetSortingOrder(IsProperlyGrabbed(*item) ? DEFAULT_LAYER : GRAB_STATE_LAYER);
    }
    ClawControllerBase::CollectDetectedItems();
}

void BasicClawController::ToggleTrail(bool isEnabled) {
    _rainbowTrail.GetNode().SetActive(isEnabled);
}

void BasicClawController::SetSkin(const ClawSkinData& skin) {
    _animator.SetSkin(skin.PipeSprite(), skin.ClawSprites());
}

void BasicClawController::UnloadSkin() {
    _animator.UnloadSkin();
}

void BasicClawController::PlayExhaustedAnimation() {
    _animator.PlayBasicClawExhaustedAnimation([this] { PlaySound(ClawSound::NoEnergy, SoundsPack()); },
                                              [this](bool isShown) { OnTransitionComplete(isShown); });
    OnTransitionStart();
}

void BasicClawController::UpdateTrail(bool isHidden, float speed) {
    if (isHidden || Direction() != _cachedDirection) {
        _rainbowTrail.Clear();
    }
    if (isHidden) {
        _trailParticles.StopEmitting();
        return;
    }
    Seconds time = _rainbowTrail.Lifetime();
    if (speed > TRAIL_THRESHOLD_VELOCITY && time < TRAIL_MAX_TIME) {
        time += (1 - speed) * Time::Delta();
    } else if (speed <= TRAIL_THRESHOLD_VELOCITY) {
        time = std::max(0.0f, time - TRAIL_TIME_REDUCTION);
    }
    _rainbowTrail.SetLifetime(time);
    TrailRendererExtensions::SetAlphaKey(_rainbowTrail, 1,
                                         Clamp01(TrailRendererExtensions::GetTrailLength(_rainbowTrail) * time));
    _trailParticles.Play();
}

} // namespace lumbrook::claw
