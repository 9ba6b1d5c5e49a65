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
    /// The pool's splashes, used in turn.
    class WaterSplashFXManager {
    public:
        static constexpr float WEAK_SPLASH_THRESHOLD = 0.1F;
        static constexpr float BASIC_SPLASH_THRESHOLD = 0.2F;

        /// At least one.
        explicit WaterSplashFXManager(std::vector<WaterSquirtFX*> waterSplashes)
            : waterSplashes(std::move(waterSplashes)) {}

        /// Weak up to the first threshold, basic up to the second, strong above.
        void PlayEffect(float strength);

    private:
        std::vector<WaterSquirtFX*> waterSplashes;
        int currentSplashID = 0;
    };

    static constexpr float ON_TOUCH_ANIM_ALPHA = 0.7F;

    FlowerPool(const JumpingToyDefinition& definition, WaterSplashFXManager waterFXManager,
               const BeachToysSoundsPackData& soundsPack = BeachToysSoundsPackData::Get())
        : JumpingToyBase(definition), waterFXManager(std::move(waterFXManager)), soundsPack(&soundsPack) {}

    void PlayScaleUpAnimation() override;
    void Init(const EnergyAccumulationDataHolder& data) override;

private:
    engine::Seconds GetStateAction(FlowerPoolStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    PackSound JumpSound() const override;

    engine::Seconds OnSquishJumpState();

    WaterSplashFXManager waterFXManager;
    const BeachToysSoundsPackData* soundsPack;
};

} // namespace lumbrook::hub
