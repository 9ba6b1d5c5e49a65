#pragma once

#include "game/hub/world/beach/non_interactable_house_char.hpp"

namespace lumbrook::hub {

ENGINE_ENUM(CrabAnimations, WalkLeft, WalkRight, Blink, Idle, IdleLeft, IdleRight, Dance01, Dance02, Dance03, Dance04,
            Dance05, Hide, Hidden, Appear);

struct CrabAnimationData final : SpineAnimationData<CrabAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct CrabAnimationsDataHolder final : SpineAnimationsDataHolder<CrabAnimationData, CrabAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class CrabAnimator final
    : public SpineSkeletonAnimatorBase<CrabAnimationsDataHolder, CrabAnimationData, CrabAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A crab that dances to the DJ, and between times blinks and digs itself into the sand.
class Crab final : public NonInteractableHouseChar {
public:
    /// It blinks wherever the curve, which repeats, is near 1.
    Crab(const Stroll& stroll, CrabAnimator& crabAnimator, engine::Curve blinkCurve)
        : NonInteractableHouseChar(stroll), _crabAnimator(crabAnimator), _blinkCurve(std::move(blinkCurve)) {}

    /// By the house, once: the crab takes up its rest.
    void Init();
    /// By the house, every frame.
    void UpdateManually();

private:
    bool PlayActiveAnimation() override;
    bool PlayIdleAnimation() override;
    bool PlayPartyAnimation() override;
    void WalkTo(float x, std::function<void()> onComplete) override;
    void QueueRandomDance();
    void UpdateBlink();
    /// Comes out at `x` and rests; `onComplete`, if any, once it is out.
    void Show(float x, std::function<void()> onComplete = {});
    void PlayRandomDance();
    void Hide();

    CrabAnimator& _crabAnimator;
    engine::Curve _blinkCurve;
    /// The curve's keys, read at `Init`.
    std::vector<engine::Keyframe> _cachedKeyframes;
    engine::Seconds _blinkTime = 0;
    engine::Seconds _blinkCooldown = 0;
    engine::Seconds _timeToShow = 0;
    bool _isHidden = false;
};

} // namespace lumbrook::hub
