#include "game/hub/world/beach/cat.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"

namespace lumbrook::hub {

using namespace engine;

void Cat::PlayIdleAnimation() {
    StopPlaying(CatAnimations::CatIdle, true);
}

void Cat::PlayActiveAnimation() {
    StartPlaying(Random::Chance(0.5F) ? CatAnimations::CatDJActive02 : CatAnimations::CatDJActive01);
}

void Cat::PlayPartyAnimation() {
    StartPlaying(CatAnimations::CatDJParty01);
}

void Cat::PlayPartyEndAnimation() {
    StopPlaying(CatAnimations::CatDJEnd, false);
}

void Cat::PlayWalkAnimation() {
    StopPlaying(CatAnimations::CatWalkLeft, true);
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
