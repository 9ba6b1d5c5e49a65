#include "game/hub/toys/beach/flower_pool.hpp"

#include "game/hub/toys/base/water_splash_fx_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float ON_TOUCH_ANIM_ALPHA = 0.7F;

} // namespace

void FlowerPool::Init(const EnergyAccumulationDataHolder& data) {
    JumpingToyBase::Init(data);
    Animator().PlayAnimation(FlowerPoolAnimations::Idle, 0, true);
}

void FlowerPool::PlayScaleUpAnimation() {
    JumpingToyBase::PlayScaleUpAnimation();
    PlayEffect(0);
    Animator().PlayAnimation(FlowerPoolAnimations::Squish).SetAlpha(ON_TOUCH_ANIM_ALPHA);
    Animator().QueueAnimation(FlowerPoolAnimations::Idle, 0, true);
}

Seconds FlowerPool::GetStateAction(FlowerPoolStates) {
    PlayEffect(ScaledBySpeed(0.5F, 1));
    return OnJumpState(Animator().PlayAnimation(FlowerPoolAnimations::Squish));
}

void FlowerPool::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    character.Animator().ClearTrackAndResetPose(0);
    ToggleShadow(true);
}

void FlowerPool::OnInteractionInterrupted() {
    Animator().PlayAnimation(FlowerPoolAnimations::Idle, 0, true);
}

void FlowerPool::PlayEffect(float strength) {
    _waterSplashes[_currentSplashID]->PlayAnimation(SplashOfStrength(strength), false);
    _currentSplashID = (_currentSplashID + 1) % _waterSplashes.size();
}

} // namespace lumbrook::hub
