/*
 * Hands out a container's capsules one by one, to a reserved spot in the house if there is one and
 * otherwise to the inventory. GetItemsSpawnSubroutine paces this and calls onStep after each
 * departure and while it waits for the bag to fill. A capsule for the house is reported through
 * _onDelivered when it lands, one for the inventory as soon as it is saved.
 */
#include "game/hub/toys/rewards/claw_reward_capsule.hpp"

#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/toys/rewards/box_item.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Vec3 IN_FRONT_OF_SPOT{0, 0, -0.05F};

} // namespace

Routine ClawRewardCapsule::GetItemsSpawnSubroutine(StepNotice onStep) {
    const int count = RemainingCount();
    int inHouse = 0;
    for (int index = 0; index < count; ++index) {
        // Both spawn methods take from the bag without checking it, so the loop may not go on
        // while it is empty.
        while (IsBagEmpty()) {
            onStep();
            co_await WaitSeconds(waitForHouseCapsules);
        }
        Seconds pause = 0;
        if (TrySpawnItemInHouse()) {
            ++inHouse;
        } else {
            // Counts only capsules bound for the inventory: of 5 with the first 2 housed, the
            // third passes 0 and 2, and the last passes 2 and 2.
            const Seconds flyTime =
                FlyTime(index, index - inHouse, count - inHouse - 1, CAPSULE_FLY_TIME_MAX, CAPSULE_FLY_TIME_MIN);
            SpawnItemInInventory(flyTime);
            pause = flyTime * DEPARTURE_SHARE;
        }
        onStep();
        co_await WaitSeconds(pause);
    }
    // Spots may have become free during the handout, so the inventory gets another try at the
    // house.
    house->TrySpawnCapsulesFromInventory();
}

void ClawRewardCapsule::GiveNextReward(BoxItem& item) {
    // The cast is unchecked, so the bag may hold nothing but BoxCapsule items.
    static_cast<BoxCapsule&>(item).Init(TakeNextReward(), RewardContainerType());
}

bool ClawRewardCapsule::TrySpawnItemInHouse() {
    // Reserving comes before taking from the bag, so on failure the capsule is still there for
    // SpawnItemInInventory.
    const std::optional<ReservedSpot> spot = house->TryReserveCapsuleSpot();
    if (!spot) {
        return false;
    }
    auto& item = static_cast<BoxCapsule&>(TakeFromBag());
    const Vec3 position = spot->position + IN_FRONT_OF_SPOT;
    CharsData().AddCapsuleAndDontSave(item.PombleType(), spot->spotId);
    // A reserved spot loads as empty, so the capsule stays in the container's saved list until it has landed.
    MoveItem(item, position, CAPSULE_FLY_TIME_MIN, [this, &item, position, spotId = spot->spotId] {
        // The house can still refuse the capsule on landing; it then goes to the inventory and
        // isn't lost.
        if (!house->TryAddLockedCapsule(item.PombleType(), spotId, item.RewardContainerType())) {
            SaveInInventory(item);
        }
        _onDelivered(item.PombleType());
        fxManager->PlayEffect(EffectType::StarExplosion01, position);
        OnItemMoveEnd(item);
    });
    return true;
}

void ClawRewardCapsule::SpawnItemInInventory(Seconds flyTime) {
    auto& item = static_cast<BoxCapsule&>(TakeFromBag());
    // Saved before it is reported as delivered, so there is no moment when neither place has it.
    SaveInInventory(item);
    _onDelivered(item.PombleType());
    MoveItemToInventory(item, flyTime);
}

void ClawRewardCapsule::SaveInInventory(const BoxCapsule& item) {
    house->SaveCapsuleInInventory(item.PombleType(), item.RewardContainerType());
    HubData().SaveInventoryCapsules();
}

} // namespace lumbrook::hub
