/*
 * Shows the latest prizes as icons dropping into the inventory button, and a dot for news.
 * OnCreate notes where the slots rest. Until then no icon is shown, because DropIn lifts a slot's
 * node and needs to know where it lands.
 */
#include "game/claw/hud/inventory/inventory_button.hpp"

#include "game/claw/hud/badge.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr Seconds ITEM_ANIM_DELAY = 0.05f;

} // namespace

InventoryButton::InventoryButton(std::vector<ItemGraphic*> itemSlots, Node& notificationIcon)
    : UIButton(ButtonType::Inventory), _itemSlots(std::move(itemSlots)), _notificationIcon(notificationIcon) {
    for (const ItemGraphic* slot : _itemSlots) {
        slot->GetNode().SetActive(false);
    }
    _notificationIcon.SetActive(false);
}

void InventoryButton::OnCreate() {
    UIButton::OnCreate();
    for (const ItemGraphic* slot : _itemSlots) {
        targetSlotPositions.push_back(slot->GetNode().LocalPosition());
    }
}

void InventoryButton::UpdateItemSlotsDisplay(std::span<const CollectedItemData> items) {
    std::optional<ItemGraphicData> displaced;
    // Only slots whose places are known yet take icons.
    const std::size_t slots = std::min(_itemSlots.size(), targetSlotPositions.size());
    for (std::size_t index = 0; index < slots && (index < items.size() || displaced); ++index) {
        ItemGraphic& slot = *_itemSlots[index];
        // Example with three slots showing A, B and C and one new prize X: X goes to the first
        // slot, A to the second, B to the third, and C is gone. The slot's old data is read before
        // SetGraphic replaces it.
        const ItemGraphicData next = index < items.size() ? items[index].graphicData : *displaced;
        displaced = slot.GetNode().IsActiveSelf() ? std::optional(slot.Data()) : std::nullopt;
        slot.SetGraphic(next);
        DropIn(index);
    }
}

void InventoryButton::DropIn(std::size_t slot) {
    Node& node = _itemSlots[slot]->GetNode();
    const Vec3 target = targetSlotPositions[slot];
    // Each slot starts 0.05 seconds after the one before, so the third waits 0.1.
    const Seconds delay = static_cast<float>(slot) * ITEM_ANIM_DELAY;
    tween::Kill(node);
    node.SetLocalPosition({target.x, InventoryButton::ITEM_ANIM_INIT_HEIGHT, target.z});
    node.SetLocalScale(0);
    node.SetActive(true);
    tween::LocalMoveY(node, target.y, InventoryButton::ITEM_ANIM_TIME).SetEase(Ease::OutBounce).SetDelay(delay);
    tween::Scale(node, 1, InventoryButton::ITEM_ANIM_TIME / 1.5f).SetEase(Ease::OutBack).SetDelay(delay);
}

void InventoryButton::ToggleNotificationIcon(bool isEnabled) {
    if (isEnabled && !IsNotificationShown()) {
        badge::Show(_notificationIcon, InventoryButton::NOTIFICATION_ICON_ANIM_TIME);
    } else if (!isEnabled && IsNotificationShown()) {
        // A dot still growing in is put at full size, so that it shrinks from there.
        _notificationIcon.SetLocalScale(1);
        badge::Hide(_notificationIcon, InventoryButton::NOTIFICATION_ICON_ANIM_TIME / 2);
    }
}

} // namespace lumbrook::claw
