/*
 * Sends food to the inventory one unit at a time, saving a unit as it departs rather than when its
 * picture lands.
 */
#include "game/hub/toys/rewards/claw_reward_food.hpp"

#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/toys/rewards/box_item.hpp"
#include "game/hub/world/food/food_items_data.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

Routine ClawRewardFood::GetItemsSpawnSubroutine(StepNotice onStep) {
    // Counted once up front, because RemainingCount falls as pictures leave the bag.
    const int count = RemainingCount();
    for (int index = 0; index < count; ++index) {
        while (IsBagEmpty()) {
            onStep();
            co_await NextFrame();
        }
        const Seconds flyTime = FlyTime(index, index, count - 1, FOOD_FLY_TIME_MAX, FOOD_FLY_TIME_MIN);
        SpawnItemInInventory(flyTime);
        onStep();
        // The first unit flies for 0.35 s, so the second leaves after about 0.23 s, while the
        // first is still in the air.
        co_await WaitSeconds(flyTime * DEPARTURE_SHARE);
    }
}

void ClawRewardFood::SpawnItemInInventory(Seconds flyTime) {
    auto& item = static_cast<BoxFood&>(TakeFromBag());
    // The unit enters the inventory and leaves the container's saved list in the same frame, so
    // stopping the flight neither loses nor doubles it.
    HubData().AddFoodToInventory(item.FoodType(), 1);
    _onDelivered(item.FoodType());
    MoveItemToInventory(item, flyTime);
}

void ClawRewardFood::GiveNextReward(BoxItem& item) {
    static_cast<BoxFood&>(item).Init(foodItemsData->FoodMap().at(TakeNextReward()));
}

} // namespace lumbrook::hub
