/*
 * Runs the pool's play, a single jump step that the toy's sequence repeats. A jump squishes the
 * rig and sets off one splash from a rotating list, and a touch does a fainter version of the
 * same. The idle animation loops from Init on and is put back after a touch or an interruption.
 */
#include "game/hub/toys/beach/flower_pool.hpp"

#include "game/foundation/effects/water_squirt_fx.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int SPLASH_SORTING_ORDER = 1;

} // namespace

void FlowerPool::WaterSplashFXManager::PlayEffect(float strength) {
    // Wrapped before use, as the increment below may leave the index one past the end: with three
    // splashes it goes 0, 1, 2, 0.
    if (currentSplashID >= static_cast<int>(waterSplashes.size())) {
        currentSplashID = 0;
    }
    const WaterSquirtAnimation splash = strength <= WEAK_SPLASH_THRESHOLD    ? WaterSquirtAnimation::WeakSplash
                                        : strength <= BASIC_SPLASH_THRESHOLD ? WaterSquirtAnimation::BasicSplash
                                                                             : WaterSquirtAnimation::StrongSplash;
    waterSplashes[currentSplashID]->PlayAnimation(splash, false, SPLASH_SORTING_ORDER);
    ++currentSplashID;
}

void FlowerPool::PlayScaleUpAnimation() {
    JumpingToyBase::PlayScaleUpAnimation();
    // A strength of 0 is under the weak threshold, so a touch gives the smallest splash.
    waterFXManager.PlayEffect(0);
    Animator().PlayAnimation(FlowerPoolAnimations::Squish).SetAlpha(ON_TOUCH_ANIM_ALPHA);
    Animator().QueueAnimation(FlowerPoolAnimations::Idle, 0, true);
}

void FlowerPool::Init(const EnergyAccumulationDataHolder& data) {
    JumpingToyBase::Init(data);
    Animator().PlayAnimation(FlowerPoolAnimations::Idle, 0, true);
}

Seconds FlowerPool::GetStateAction(FlowerPoolStates state) {
    return state == FlowerPoolStates::Jump ? OnSquishJumpState() : 0;
}

void FlowerPool::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    // No step in this class changes the state, so the pool goes on jumping until the sequence
    // stops.
    _customState = FlowerPoolStates::Jump;
    character.Animator().ClearTrackAndResetPose(0);
    ToggleShadow(true);
}

void FlowerPool::OnInteractionInterrupted() {
    Animator().PlayAnimation(FlowerPoolAnimations::Idle, 0, true);
}

PackSound FlowerPool::JumpSound() const {
    return {BeachToySound::FlowerPoolJump, *soundsPack};
}

Seconds FlowerPool::OnSquishJumpState() {
    TrackEntry squish = Animator().PlayAnimation(FlowerPoolAnimations::Squish);
    waterFXManager.PlayEffect(ScaledBySpeed(0.5F, 1));
    // The time returned here is how long the sequence waits before the next jump.
    return OnJumpState(squish);
}

} // namespace lumbrook::hub
