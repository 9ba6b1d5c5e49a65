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
    void Init(const std::vector<FoodTypes>& itemsList, IEffectsManager& fxManager, IHouseController& house,
              const FoodItemsData& foodItemsData, hub::RewardContainerType containerType, DeliveryNotice onDelivered) {
        this->foodItemsData = &foodItemsData;
        ClawRewardItem::Init(itemsList, fxManager, house, containerType, std::move(onDelivered));
    }

    engine::Routine GetItemsSpawnSubroutine(StepNotice onStep) override;

protected:
    /// One unit, saved at once.
    void SpawnItemInInventory(engine::Seconds flyTime) override;

private:
    void GiveNextReward(BoxItem& item) override;

    const FoodItemsData* foodItemsData = nullptr;
};

} // namespace lumbrook::hub
