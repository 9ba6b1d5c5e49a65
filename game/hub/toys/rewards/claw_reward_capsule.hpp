#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/rewards/claw_reward_item.hpp"

namespace lumbrook::hub {

class BoxCapsule;

/// Sends a container's capsules to the house's free spots, and the rest to the inventory.
class ClawRewardCapsule final : public ClawRewardItem<PombleType> {
public:
    using ClawRewardItem::ClawRewardItem;

    engine::Routine GetItemsSpawnSubroutine(StepNotice onStep) override;

protected:
    bool TrySpawnItemInHouse() override;
    /// With the hatch timer of its container.
    void SpawnItemInInventory(engine::Seconds flyTime) override;

private:
    void GiveNextReward(BoxItem& item) override;
    void SaveInInventory(const BoxCapsule& item);
};

} // namespace lumbrook::hub
