#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <deque>
#include <vector>

namespace lumbrook {
class IEffectsManager;
}

namespace lumbrook::hub {

class BoxItem;
class IHouseController;

/// Passes any number of rewards of one kind through a fixed pool of pictures: each pops up in the container, flies out
/// on an arc and is then used for the next reward.
class ClawRewardItemBase : public engine::Component {
public:
    /// Capsules stand upright once they leave the container.
    static constexpr engine::Vec3 UNPARENTED_CAPSULE_ROTATION = stage::STANDING_EULER;
    static constexpr int SPAWN_SPEED_UP_CAPSULE_COUNT = 3;
    static constexpr float MAX_CAPSULE_FLY_AMPLITUDE = 1.5F;
    static constexpr engine::Seconds INVENTORY_APPEAR_TIME = 0.175F;

    static constexpr engine::Seconds CAPSULE_FLY_TIME_MAX = 0.6F;
    static constexpr engine::Seconds CAPSULE_FLY_TIME_MIN = 0.35F;
    static constexpr engine::Seconds TIME_BETWEEN_HOUSE_STEP = 1;
    static constexpr engine::Seconds FOOD_FLY_TIME_MAX = 0.35F;
    static constexpr engine::Seconds FOOD_FLY_TIME_MIN = 0.25F;

    struct Definition {
        /// At least one, each beneath the node that marks its place in the container.
        std::vector<BoxItem*> items;
        engine::Node& itemAppearPivot;
        bool showCapsulesFromStart = false;
    };
    /// Called before each of a delivery's waits.
    using StepNotice = std::function<void()>;

    explicit ClawRewardItemBase(Definition definition) : _definition(std::move(definition)) {}

    /// Sends off all the rewards. The last ones may still be in the air when it ends.
    virtual engine::Routine GetItemsSpawnSubroutine(StepNotice onStep) = 0;
    /// Lets the hidden items in the container rise into view from `pivot`.
    void RevealBagItems(const engine::Node& pivot, engine::Seconds duration);
    /// Where items start when they enter the container.
    engine::Node& ItemAppearPivot() const { return _definition.itemAppearPivot; }
    /// The rewards that have not left the container yet. A picture still tweening into the bag counts too: without it
    /// a delivery that starts in that moment would wait forever for a reward it had not counted.
    int RemainingCount() const { return static_cast<int>(_bagItems.size() + WaitingCount()) + _enteringCount; }
    bool IsMovementEnded() const { return _availableItems.size() == _definition.items.size(); }
    /// The pictures in the container, each with its reward, in the order in which they arrived.
    const std::deque<BoxItem*>& BagItems() const { return _bagItems; }
    /// The kind of container that the spawner belongs to.
    hub::RewardContainerType RewardContainerType() const { return _rewardContainerType; }

protected:
    /// Fills the pool's pictures with the first rewards and hides the rest.
    virtual void InitItemsBeforeStart();
    /// Gives `item` the next reward and lets it pop up into the bag.
    virtual void SpawnItemInBox(BoxItem& item, bool active);
    /// Sends the first picture of the bag to the inventory.
    virtual void SpawnItemInInventory(engine::Seconds flyTime) { (void)flyTime; }
    /// Sends the first picture of the bag to a free place of the house, when there is one.
    virtual bool TrySpawnItemInHouse() { return false; }
    virtual void OnItemMoveEnd(BoxItem& item);
    virtual void MoveItem(BoxItem& item, engine::Vec3 targetPos, engine::Seconds flyTime,
                          std::function<void()> onComplete);

    /// The rewards that have no picture yet.
    virtual std::size_t WaitingCount() const = 0;
    virtual void GiveNextReward(BoxItem& item) = 0;

    /// Both must outlive the delivery.
    void SetServices(IEffectsManager& fxManager, IHouseController& house) {
        this->fxManager = &fxManager;
        this->house = &house;
    }
    void SetRewardContainerType(hub::RewardContainerType containerType) { _rewardContainerType = containerType; }
    bool IsBagEmpty() const { return _bagItems.empty(); }
    BoxItem& TakeFromBag();
    void MoveItemToInventory(BoxItem& item, engine::Seconds flyTime);
    /// The first three items take `longest`; from then on it falls to `shortest` at `position` = `last`.
    static engine::Seconds FlyTime(int index, int position, int last, engine::Seconds longest,
                                   engine::Seconds shortest);

    /// The next item leaves when the one before is this far on its way.
    static constexpr float DEPARTURE_SHARE = 0.65F;

    IEffectsManager* fxManager = nullptr;
    IHouseController* house = nullptr;
    const engine::Seconds waitForHouseCapsules = TIME_BETWEEN_HOUSE_STEP;

private:
    Definition _definition;
    std::deque<BoxItem*> _bagItems;
    std::vector<BoxItem*> _availableItems;
    int _enteringCount = 0;
    hub::RewardContainerType _rewardContainerType{};
};

/// A spawner of rewards of the kind `T`.
template <class T>
class ClawRewardItem : public ClawRewardItemBase {
public:
    /// Called in the frame in which a reward has been saved at its destination.
    using DeliveryNotice = std::function<void(T)>;

    using ClawRewardItemBase::ClawRewardItemBase;

    /// Both services must outlive the delivery.
    void Init(const std::vector<T>& itemsList, IEffectsManager& fxManager, IHouseController& house,
              hub::RewardContainerType containerType, DeliveryNotice onDelivered) {
        SetServices(fxManager, house);
        SetRewardContainerType(containerType);
        _onDelivered = std::move(onDelivered);
        OnShow(itemsList);
        InitItemsBeforeStart();
    }

    /// The rewards that have no picture yet.
    const std::deque<T>& ItemsToSpawn() const { return _itemsToSpawn; }

protected:
    /// Queues a copy of the rewards, in their order.
    void OnShow(const std::vector<T>& itemsList) { _itemsToSpawn.assign(itemsList.begin(), itemsList.end()); }

    std::size_t WaitingCount() const final { return _itemsToSpawn.size(); }

    T TakeNextReward() {
        const T reward = _itemsToSpawn.front();
        _itemsToSpawn.pop_front();
        return reward;
    }

    DeliveryNotice _onDelivered;

private:
    std::deque<T> _itemsToSpawn;
};

} // namespace lumbrook::hub
