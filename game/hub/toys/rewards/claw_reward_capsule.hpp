#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/rewards/claw_reward_item.hpp"

namespace lumbrook::hub {

/// Sends a container's capsules to the house's free spots, and the rest to the inventory.
class ClawRewardCapsule final : public ClawRewardItem<PombleType> {
public:
    using ClawRewardItem::ClawRewardItem;

    engine::Routine GetItemsSpawnSubroutine(StepNotice onStep) override;

private:
    void GiveNextReward(BoxItem& item) override;
    bool TrySpawnItemInHouse();
    void SpawnItemInInventory(engine::Seconds flyTime);
    void SaveInInventory(PombleType type);
};

} // namespace lumbrook::hub
