/*
 * Grants an area's starter set in two stages of TryExecute. The first call unlocks toys, fills the
 * rewards box and returns false; later calls shorten the timers of the capsules that have landed
 * and report whether the set has arrived. isDataInitialized separates the stages.
 */
#include "game/hub/ui/tutorials/world/area_unlock_tutorials.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

bool AreaUnlockTutorialBase::TryExecute(bool /*canActivate*/) {
    if (isDataInitialized) {
        return SkipLandedCapsules();
    }
    GrantStarterSet();
    isDataInitialized = true;
    return false;
}

void AreaUnlockTutorialBase::GrantStarterSet() {
    for (const ToyType toy : ToysToUnlock()) {
        HubData().UnlockToy(toy);
    }
    // Capsules already waiting in the box are kept, so no second set is added on top.
    if (RewardsData().ClawRewardsCapsules().empty()) {
        RewardsData().AddCapsulesToClawRewardsBox(CapsulesToSpawn());
    }
    CustomExecute();
}

bool AreaUnlockTutorialBase::SkipLandedCapsules() const {
    std::size_t landed = 0;
    std::size_t empty = 0;
    for (const CapsuleSpot* spot : capsuleSpots) {
        if (const CapsuleController* capsule = spot->Capsule()) {
            capsule->Timer().AddSkippedSeconds(TIMER_ADJUSTMENT_TIME);
            CharsData().SetCapsuleSpotTimerSkippedTime(spot->SpotId(), capsule->Timer().SkippedSeconds());
            ++landed;
        }
        empty += spot->IsCapsuleSpotFree() ? 1 : 0;
    }
    const std::size_t expected = CapsulesToSpawn().size();
    // With two capsules expected, none landed and two spots free gives false; one landed and one
    // spot free gives true, as 1 < 2.
    return landed == expected || empty < expected;
}

void YardAreaUnlockTutorial::CustomExecute() {
    if (HubData().AccumulatedEnergy() <= 1) {
        uiManager.RestoreBatteryBars(ENERGY_GAIN);
    }
}

} // namespace lumbrook::hub
