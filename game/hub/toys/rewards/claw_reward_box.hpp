#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/hub/toys/rewards/claw_reward_container_base.hpp"

namespace lumbrook::hub {

ENGINE_ENUM(ClawRewardBoxAnimation, Idle, Open, OpenedIdle);
using ClawRewardBoxAnimator = SpineSkeletonAnimatorBase<ClawRewardBoxAnimation>;

/// The prize box, which brings what was won in the claw game. It rattles and pops its lid.
class ClawRewardBox final : public ClawRewardContainerBase {
public:
    engine::Event<> BoxClicked;

    ClawRewardBox(const RewardContainerDefinition& definition, ClawRewardBoxAnimator& animator)
        : ClawRewardContainerBase(definition, RewardContainerType::ClawGift), _animator(animator) {}

    void Show(int sortingOrder) override;
    void OnTouchStart() override;
    void OnTouchEnd() override {}

private:
    int GetCoins() const override;
    int GetMaterials() const override;
    const std::vector<PombleType>& GetCapsules() const override;
    const std::vector<FoodTypes>& GetFood() const override;
    engine::Routine GetSpawnWaitSubroutine(std::function<void()> onOpened) override;
    void RemoveSavedCapsule(PombleType capsule) override;
    void RemoveSavedFood(FoodTypes food) override;
    void ClearSavedCoinsData() override;
    void ClearSavedMaterialsData() override;

    ClawRewardBoxAnimator& _animator;
};

} // namespace lumbrook::hub
