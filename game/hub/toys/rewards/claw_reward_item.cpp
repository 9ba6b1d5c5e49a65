/*
 * Cycles a fixed pool of pictures through the container. SpawnItemInBox gives a picture its reward
 * and tweens it into the bag, TakeFromBag and MoveItem send it out, and OnItemMoveEnd either sends
 * it round again or parks it in _availableItems. Movement has ended when the whole pool is parked
 * there.
 */
#include "game/hub/toys/rewards/claw_reward_item.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/hub/toys/rewards/box_item.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

void ClawRewardItemBase::InitItemsBeforeStart() {
    _availableItems.clear();
    _bagItems.clear();
    _enteringCount = 0;
    for (BoxItem* item : _definition.items) {
        tween::Kill(item->GetNode());
        item->ResetParent();
        // With 2 rewards and 5 pictures, the last 3 find the queue empty and are parked at once.
        if (WaitingCount() == 0) {
            OnItemMoveEnd(*item);
        } else {
            SpawnItemInBox(*item, _definition.showCapsulesFromStart);
        }
    }
}

void ClawRewardItemBase::SpawnItemInBox(BoxItem& item, bool active) {
    GiveNextReward(item);
    // The reward has just left the waiting queue. Counting its picture here keeps RemainingCount
    // unchanged until the completion below puts it in the bag.
    ++_enteringCount;
    Node& node = item.GetNode();
    node.SetLocalScale(0);
    node.SetPosition(_definition.itemAppearPivot.Position());
    node.SetActive(active);
    tween::Scale(node, 1, INVENTORY_APPEAR_TIME).SetEase(Ease::OutBack);
    tween::LocalMove(node, Vec3(0), INVENTORY_APPEAR_TIME).SetEase(Ease::OutBack).OnComplete([this, &item] {
        --_enteringCount;
        _bagItems.push_back(&item);
    });
}

// Touches just the pictures that have reached the bag; those still tweening in are left alone.
void ClawRewardItemBase::RevealBagItems(const Node& pivot, Seconds duration) {
    for (BoxItem* item : _bagItems) {
        Node& node = item->GetNode();
        node.SetPosition(pivot.Position());
        node.SetLocalScale(0);
        node.SetActive(true);
        tween::LocalMove(node, Vec3(0), duration);
        tween::Scale(node, 1, duration);
    }
}

// The bag must not be empty, so callers check IsBagEmpty first. The picture that arrived earliest
// leaves first.
BoxItem& ClawRewardItemBase::TakeFromBag() {
    BoxItem& item = *_bagItems.front();
    _bagItems.pop_front();
    return item;
}

void ClawRewardItemBase::MoveItem(BoxItem& item, Vec3 targetPos, Seconds flyTime, std::function<void()> onComplete) {
    Node& node = item.GetNode();
    tween::Kill(node);
    // Once detached, the picture no longer follows the container's punches and shrinking during
    // its flight.
    item.Detach();
    const float height = Random::Range(0.0F, MAX_CAPSULE_FLY_AMPLITUDE);
    const auto fly = [&node, start = node.Position(), targetPos, height](float t) {
        // The start of the arc slides towards the target too: halfway through the time, OutQuad
        // has already moved it 75% of the way.
        node.SetPosition(
            MathHelper::Parabola(Lerp(start, targetPos, Evaluate(Ease::OutQuad, t)), targetPos, height, t));
    };
    tween::Value(node, 0, 1, flyTime, fly).SetEase(Ease::Linear).SetOwner(this).OnComplete(std::move(onComplete));
}

void ClawRewardItemBase::MoveItemToInventory(BoxItem& item, Seconds flyTime) {
    const auto vanished = [this, &item] {
        fxManager->PlayEffect(EffectType::Touch, house->InventoryPos());
        OnItemMoveEnd(item);
    };
    MoveItem(item, house->InventoryPos(), flyTime, [this, &item, vanished] {
        house->TryPlayHouseAddAnimations();
        tween::Scale(item.GetNode(), 0, INVENTORY_APPEAR_TIME).SetOwner(this).OnComplete(vanished);
    });
}

void ClawRewardItemBase::OnItemMoveEnd(BoxItem& item) {
    // The parent has to be restored first, because SpawnItemInBox brings the picture to its place
    // by moving it to local zero.
    item.ResetParent();
    if (WaitingCount() > 0) {
        SpawnItemInBox(item, true);
    } else {
        _availableItems.push_back(&item);
        item.GetNode().SetActive(false);
    }
}

Seconds ClawRewardItemBase::FlyTime(int index, int position, int last, Seconds longest, Seconds shortest) {
    if (index < SPAWN_SPEED_UP_CAPSULE_COUNT) {
        return longest;
    }
    // With times of 0.35 and 0.25, position 3 of last 4 gives 0.275 s. The max avoids dividing by
    // zero when last is 0.
    return Lerp(longest, shortest, static_cast<float>(position) / static_cast<float>(std::max(last, 1)));
}

} // namespace lumbrook::hub
