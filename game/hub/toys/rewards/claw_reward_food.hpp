#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/rewards/claw_reward_item.hpp"

namespace lumbrook::hub {

/// Sends a container's food to the inventory.
class ClawRewardFood final : public ClawRewardItem<FoodTypes> {
public:
    using ClawRewardItem::ClawRewardItem;

    engine::Routine GetItemsSpawnSubroutine(StepNotice onStep) override;

private:
    void GiveNextReward(BoxItem& item) override;
};

} // namespace lumbrook::hub
