#pragma once

#include "game/hub/toys/base/jumping_toy_base.hpp"

namespace lumbrook {
class WaterSquirtFX;
}

namespace lumbrook::hub {

enum class FlowerPoolStates { Jump };
ENGINE_ENUM(FlowerPoolAnimations, Idle, Squish);
/// Its animation table is the one of its rig file.
struct FlowerPoolAnimationData final : SpineAnimationData<FlowerPoolAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct FlowerPoolAnimationsDataHolder final : SpineAnimationsDataHolder<FlowerPoolAnimationData, FlowerPoolAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class FlowerPoolSpineAnimator final
    : public SpineSkeletonAnimatorBase<FlowerPoolAnimationsDataHolder, FlowerPoolAnimationData, FlowerPoolAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A paddling pool in a flower, which squishes and splashes at each jump.
class FlowerPool final : public JumpingToyBase<FlowerPoolSpineAnimator, FlowerPoolAnimationsDataHolder,
                                               FlowerPoolAnimationData, FlowerPoolAnimations, FlowerPoolStates> {
public:
    /// The splashes, at least one, are used in turn.
    FlowerPool(const JumpingToyDefinition& definition, std::vector<WaterSquirtFX*> waterSplashes)
        : JumpingToyBase(definition), _waterSplashes(std::move(waterSplashes)) {}

    void Init(const EnergyAccumulationDataHolder& data) override;
    void PlayScaleUpAnimation() override;

private:
    PackSound JumpSound() const override { return BeachToySound::FlowerPoolJump; }
    engine::Seconds GetStateAction(FlowerPoolStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;

    void PlayEffect(float strength);

    std::vector<WaterSquirtFX*> _waterSplashes;
    std::size_t _currentSplashID = 0;
};

} // namespace lumbrook::hub
