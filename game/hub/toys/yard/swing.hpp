/*
 * Declares a one-seat swing on the shared rigged toy base, with the animation types that base
 * needs. The rider's position comes from its entry's target and its lean from a separate node that
 * turns with the seat's bone, so both have to follow the same rig.
 */
#pragma once

#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook::hub {

enum class SwingState { Swinging };
ENGINE_ENUM(SwingAnimation, Idle, Active);
/// Its animation table is the one of its rig file.
struct SwingAnimationData final : SpineAnimationData<SwingAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct SwingAnimationsDataHolder final : SpineAnimationsDataHolder<SwingAnimationData, SwingAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class SwingSpineAnimator final
    : public SpineSkeletonAnimatorBase<SwingAnimationsDataHolder, SwingAnimationData, SwingAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Its character rides the seat's bone and leans with it.
class Swing final : public ToySpineAnimatorBase<SwingSpineAnimator, SwingAnimationsDataHolder, SwingAnimationData,
                                                SwingAnimation, SwingState> {
public:
    // The rider takes on less than half of the seat's tilt: 20 degrees of the bone lean it by 9.
    static constexpr float POMBLE_ROTATION_MULTIPLIER = 0.45F;

    // The node is kept by reference and has to outlive the swing; BuildSwing passes a child of the
    // swing's own node.
    Swing(const RiggedToyDefinition& definition, engine::Node& seatRotationTarget)
        : ToySpineAnimatorBase(definition), _seatRotationTarget(seatRotationTarget) {}

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnLateUpdate() override;

private:
    /// No wait for a state that the swing does not know.
    engine::Seconds GetStateAction(SwingState state) override {
        return state == SwingState::Swinging ? OnSwingState() : 0;
    }
    engine::Seconds OnSwingState();
    static CharAnimations GetSwingAnimation(const CharControllerBase& character);
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    // Unlike the spinner, the swing neither freezes its track nor changes its rider when it is
    // interrupted, so there is nothing to restore on resuming.
    void OnInteractionInterrupted() override {}
    void OnInteractionResumed() override {}

    engine::Node& _seatRotationTarget;
    const YardToysSoundsPackData& _soundsPack = YardToysSoundsPackData::Get();
};

} // namespace lumbrook::hub
