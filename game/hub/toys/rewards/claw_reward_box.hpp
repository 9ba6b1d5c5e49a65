#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/hub/toys/rewards/claw_reward_container_base.hpp"

namespace lumbrook::hub {

ENGINE_ENUM(ClawRewardBoxAnimation, Idle, Open, OpenedIdle);
struct ClawRewardBoxAnimationData final : SpineAnimationData<ClawRewardBoxAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct ClawRewardBoxAnimationsDataHolder final
    : SpineAnimationsDataHolder<ClawRewardBoxAnimationData, ClawRewardBoxAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class ClawRewardBoxAnimator final
    : public SpineSkeletonAnimatorBase<ClawRewardBoxAnimationsDataHolder, ClawRewardBoxAnimationData,
                                       ClawRewardBoxAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A container that the player can tap, and that rattles and pops its lid before it hands anything out.
class ClawRewardBoxBase : public ClawRewardContainerBase {
public:
    static constexpr engine::Seconds EGG_APPEAR_DURATION = 0.35F;
    static constexpr engine::Vec3 FX_POSITION_OFFSET{0, 1, -0.05F};

    engine::Event<> BoxClicked;

    /// `initialSkinName` names the skin of the rig that the box wears whenever it is shown.
    ClawRewardBoxBase(const RewardContainerDefinition& definition, RewardContainerType type,
                      ClawRewardBoxAnimator& animator, std::string initialSkinName)
        : ClawRewardContainerBase(definition, type), _animator(animator), _initialSkinName(std::move(initialSkinName)) {
    }

    void Show(int sortingOrder) override;
    void OnTouchStart() override;
    void OnTouchEnd() override {}

protected:
    engine::Routine GetSpawnWaitSubroutine(std::function<void()> onOpened) override;

private:
    ClawRewardBoxAnimator& _animator;
    std::string _initialSkinName;
    /// The rig's skin of that name, looked up on the first showing; the rig outlives the box.
    const engine::Skin* _initialSkin = nullptr;
};

/// The prize box, which brings what was won in the claw game.
class ClawRewardBox final : public ClawRewardBoxBase {
public:
    ClawRewardBox(const RewardContainerDefinition& definition, ClawRewardBoxAnimator& animator,
                  std::string initialSkinName)
        : ClawRewardBoxBase(definition, RewardContainerType::ClawGift, animator, std::move(initialSkinName)) {}

private:
    int GetCoins() const override;
    int GetMaterials() const override;
    const std::vector<PombleType>& GetCapsules() const override;
    const std::vector<FoodTypes>& GetFood() const override;
    void RemoveSavedCapsule(PombleType capsule) override;
    void RemoveSavedFood(FoodTypes food) override;
    void ClearSavedCapsulesData() override;
    void ClearSavedCoinsData() override;
    void ClearSavedMaterialsData() override;
    void ClearSavedFoodData() override;
};

} // namespace lumbrook::hub
