/*
 * Declares a toy with a single repeating state, whose handler sets a height for the water jet, and
 * a late update that moves the jet towards it. That update also places the character, at one of
 * two spots chosen by whether it is an adult.
 */
#pragma once

#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook {
class WaterSquirtFX;
}

namespace lumbrook::hub {

enum class BathState { Jumping };
ENGINE_ENUM(BathAnimation, Idle, Click);
/// Its animation table is the one of its rig file.
struct BathAnimationData final : SpineAnimationData<BathAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct BathAnimationsDataHolder final : SpineAnimationsDataHolder<BathAnimationData, BathAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class BathSpineAnimator final
    : public SpineSkeletonAnimatorBase<BathAnimationsDataHolder, BathAnimationData, BathAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Its character dances on a jet of water, which taps drive higher.
class Bath final : public ToySpineAnimatorBase<BathSpineAnimator, BathAnimationsDataHolder, BathAnimationData,
                                               BathAnimation, BathState> {
public:
    // The effect is held by reference, so it must outlive the bath, and a Parts cannot be assigned
    // to once made.
    struct Parts {
        engine::Vec3 adultTargetPos{0};
        engine::Vec3 blobTargetPos{0};
        WaterSquirtFX& waterSquirtFX;
    };

    Bath(const RiggedToyDefinition& definition, const Parts& parts) : ToySpineAnimatorBase(definition), _parts(parts) {}

    void OnTouchStart() override;
    void OnLateUpdate() override;

private:
    engine::Seconds GetStateAction(BathState state) override;
    engine::Seconds OnJumpState();
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    // With one state there is none to rewind after an interruption, so this hook and the next do
    // nothing.
    void OnInteractionInterrupted() override {}
    void OnInteractionResumed() override {}

    Parts _parts;
    const YardToysSoundsPackData& _soundsPack = YardToysSoundsPackData::Get();
    /// The height that the jet is heading for.
    float _lastAnimationScale = 0.5F;
    // Kept as a double so that it is subtracted from the current time before the result is
    // narrowed to float.
    double _stateStartTime = 0;
};

} // namespace lumbrook::hub
