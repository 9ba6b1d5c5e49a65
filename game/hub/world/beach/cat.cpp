/*
 * Keeps the cat's skeleton animations and its note particles in step while the base class moves it
 * between rest, activity, party and walks. The idle, active and party looks ask the base first and
 * give way when it answers false, because the base has then sent the cat walking. StartPlaying and
 * StopPlaying change notes and pose together.
 */
#include "game/hub/world/beach/cat.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"

namespace lumbrook::hub {

using namespace engine;

void Cat::OnCreate() {
    // The place is taken first: PlayIdleAnimation may start a stroll at once, and its turning
    // points are measured from DefaultX.
    TakeDefaultPosition();
    PlayIdleAnimation();
}

bool Cat::PlayActiveAnimation() {
    if (!NonInteractableHouseChar::PlayActiveAnimation()) {
        return false;
    }
    StartPlaying(Random::Chance(0.5F) ? CatAnimations::CatDJActive02 : CatAnimations::CatDJActive01);
    return true;
}

bool Cat::PlayIdleAnimation() {
    if (!NonInteractableHouseChar::PlayIdleAnimation()) {
        return false;
    }
    StopPlaying(CatAnimations::CatIdle, true);
    return true;
}

void Cat::PlayPartyEndAnimation(std::function<void()> /*onComplete*/) {
    StopPlaying(CatAnimations::CatDJEnd, false);
}

bool Cat::PlayPartyAnimation() {
    if (!NonInteractableHouseChar::PlayPartyAnimation()) {
        return false;
    }
    StartPlaying(CatAnimations::CatDJParty01);
    return true;
}

void Cat::WalkTo(float x, std::function<void()> onComplete) {
    // The walk look starts before the base call, because a way of 0.01 or less runs onComplete
    // inside it, and a look chosen there must not be overwritten.
    StopPlaying(CatAnimations::CatWalkLeft, true);
    NonInteractableHouseChar::WalkTo(x, std::move(onComplete));
}

void Cat::StartPlaying(CatAnimations loop) {
    _catParticles.Play();
    _catAnimator.PlayAnimation(CatAnimations::CatDJBegin);
    _catAnimator.QueueAnimation(loop, 0, true);
}

void Cat::StopPlaying(CatAnimations next, bool loop) {
    _catParticles.StopEmitting();
    _catAnimator.PlayAnimation(next, 0, loop);
}

} // namespace lumbrook::hub
