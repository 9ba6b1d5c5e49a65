/*
 * Gives the booth parts and the dance floor one looping animation for each DJ state. Show picks
 * the loop by DJState and passes it to the animator that the piece refers to. DJScenery takes its
 * three animations as template arguments, so the same code serves two enumerations and each piece
 * fixes its choice at compile time.
 */
#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"

namespace lumbrook::hub {

enum class DJState { Idle, Active, Party };

ENGINE_ENUM(DJBoothAnimations, active, idle, party);
ENGINE_ENUM(DiscoFloorAnimations, idle, active01, active02);

// Data, holder and animator name the same enumeration in their template arguments, which keeps
// booth and floor animations apart as types.
struct DJBoothAnimationData final : SpineAnimationData<DJBoothAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct DJBoothAnimationsDataHolder final : SpineAnimationsDataHolder<DJBoothAnimationData, DJBoothAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class DJBoothAnimator final
    : public SpineSkeletonAnimatorBase<DJBoothAnimationsDataHolder, DJBoothAnimationData, DJBoothAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

struct DiscoFloorAnimationData final : SpineAnimationData<DiscoFloorAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct DiscoFloorAnimationsDataHolder final : SpineAnimationsDataHolder<DiscoFloorAnimationData, DiscoFloorAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class DiscoFloorAnimator final
    : public SpineSkeletonAnimatorBase<DiscoFloorAnimationsDataHolder, DiscoFloorAnimationData, DiscoFloorAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A piece of scenery that loops one animation for each state of the DJ, and starts at rest.
template <class TAnimator, auto IDLE, auto ACTIVE, auto PARTY>
class DJScenery : public engine::Component {
public:
    // The idle loop starts in the constructor, so the animator must be ready to play by then.
    explicit DJScenery(TAnimator& animator) : _animator(animator) { PlayIdleAnimation(); }

    void PlayIdleAnimation() { _animator.PlayAnimation(IDLE, 0, true); }
    void PlayActiveAnimation() { _animator.PlayAnimation(ACTIVE, 0, true); }
    void PlayPartyAnimation() { _animator.PlayAnimation(PARTY, 0, true); }

    void Show(DJState state) {
        // There is no default case: a new state would leave the current loop running until it gets
        // a case here.
        switch (state) {
        case DJState::Idle: PlayIdleAnimation(); break;
        case DJState::Active: PlayActiveAnimation(); break;
        case DJState::Party: PlayPartyAnimation(); break;
        }
    }

protected:
    // Not owned; it has to outlive the piece.
    TAnimator& _animator;
};

class HouseSpinePart final
    : public DJScenery<DJBoothAnimator, DJBoothAnimations::idle, DJBoothAnimations::active, DJBoothAnimations::party> {
public:
    explicit HouseSpinePart(DJBoothAnimator& animator) : DJScenery(animator) {}
};

// The floor has two lively loops: active01 goes with Active and active02 with Party.
class DiscoFloor final : public DJScenery<DiscoFloorAnimator, DiscoFloorAnimations::idle,
                                          DiscoFloorAnimations::active01, DiscoFloorAnimations::active02> {
public:
    explicit DiscoFloor(DiscoFloorAnimator& discoFloorAnimator) : DJScenery(discoFloorAnimator) {}
};

} // namespace lumbrook::hub
