/*
 * Declares a cat whose looks are reached through the base class: the overrides are private here,
 * so outside code drives it with PlayIdle, PlayActive and PlayParty.
 */
#pragma once

#include "game/hub/world/beach/non_interactable_house_char.hpp"

namespace engine {
class ParticleSystem;
}

namespace lumbrook::hub {

ENGINE_ENUM(CatAnimations, CatDJBegin, CatDJActive01, CatDJActive02, CatDJParty01, CatDJEnd, CatIdle, CatWalkLeft);

struct CatAnimationData final : SpineAnimationData<CatAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct CatAnimationsDataHolder final : SpineAnimationsDataHolder<CatAnimationData, CatAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class CatAnimator final : public SpineSkeletonAnimatorBase<CatAnimationsDataHolder, CatAnimationData, CatAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// The DJ.
class Cat final : public NonInteractableHouseChar {
public:
    Cat(const Stroll& stroll, CatAnimator& catAnimator, engine::ParticleSystem& catParticles)
        : NonInteractableHouseChar(stroll), _catAnimator(catAnimator), _catParticles(catParticles) {}

private:
    void OnCreate() override;
    bool PlayActiveAnimation() override;
    bool PlayIdleAnimation() override;
    void PlayPartyEndAnimation(std::function<void()> onComplete) override;
    bool PlayPartyAnimation() override;
    void WalkTo(float x, std::function<void()> onComplete) override;
    // Starts the notes and plays CatDJBegin once, with `loop` queued to repeat after it.
    void StartPlaying(CatAnimations loop);
    // Ends the emission of notes and replaces the current animation; `loop` is false for CatDJEnd,
    // which plays once.
    void StopPlaying(CatAnimations next, bool loop);

    // Held by reference, so the animator and the particles must live as long as the cat uses them.
    CatAnimator& _catAnimator;
    engine::ParticleSystem& _catParticles;
};

} // namespace lumbrook::hub
