#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/rewards/claw_reward_item.hpp"

namespace lumbrook::hub {

struct FoodItemsData;

/// Sends a container's food to the inventory.
class ClawRewardFood final : public ClawRewardItem<FoodTypes> {
public:
    using ClawRewardItem::ClawRewardItem;

    /// All but the rewards must outlive the delivery.
    void Init(const std::vector<FoodTypes>& rewards, IEffectsManager& fxManager, IHouseController& house,
              const FoodItemsData& foodItemsData, RewardContainerType containerType, DeliveryNotice onDelivered) {
        this->foodItemsData = &foodItemsData;
        ClawRewardItem::Init(rewards, fxManager, house, containerType, std::move(onDelivered));
    }

    engine::Routine GetItemsSpawnSubroutine(StepNotice onStep) override;

private:
    void GiveNextReward(BoxItem& item) override;

    const FoodItemsData* foodItemsData = nullptr;
};

} // namespace lumbrook::hub
