#pragma once

#include "engine/tween/path.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook::hub {

class ToyBall;

enum class BasketballState { Throw, HitOrMiss };
ENGINE_ENUM(BasketballAnimation, Idle, Click, Score01, Score02, Score03, Miss);
/// Its animation table is the one of its rig file.
struct BasketballAnimationData final : SpineAnimationData<BasketballAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct BasketballAnimationsDataHolder final : SpineAnimationsDataHolder<BasketballAnimationData, BasketballAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class BasketballSpineAnimator final
    : public SpineSkeletonAnimatorBase<BasketballAnimationsDataHolder, BasketballAnimationData, BasketballAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A hoop at which its character throws over and over; three throws in four go in.
class Basketball final : public ToySpineAnimatorBase<BasketballSpineAnimator, BasketballAnimationsDataHolder,
                                                     BasketballAnimationData, BasketballAnimation, BasketballState> {
public:
    struct Parts {
        ToyBall& ball;
        engine::PathDef ballPathHit;
        engine::PathDef ballPathMiss;
    };

    Basketball(const RiggedToyDefinition& definition, Parts parts)
        : ToySpineAnimatorBase(definition), _parts(std::move(parts)) {}

    void Init(const EnergyAccumulationDataHolder& data) override;

private:
    engine::Seconds GetStateAction(BasketballState state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    void OnInteractionResumed() override { _customState = BasketballState::Throw; }

    engine::Seconds OnThrow();
    engine::Seconds OnHit();
    void ToggleBallRenderer(bool isEnabled);
    BasketballAnimation GetBasketballAnimation() const;

    Parts _parts;
    bool _willHit = false;
};

} // namespace lumbrook::hub
