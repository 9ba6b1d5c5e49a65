#pragma once

#include "game/claw/hud/ui_button.hpp"
#include "game/claw/items/collected_item_data.hpp"

#include <algorithm>
#include <span>

namespace lumbrook::claw {

/// Opens the inventory. The latest prizes drop into it, and a dot says that something is new.
class InventoryButton final : public UIButton {
public:
    static constexpr float ITEM_ANIM_INIT_HEIGHT = 200;
    static constexpr engine::Seconds ITEM_ANIM_TIME = 0.85f;
    static constexpr engine::Seconds NOTIFICATION_ICON_ANIM_TIME = 0.45f;

    /// The slots start inactive, at the places that their icons drop to.
    InventoryButton(std::vector<ItemGraphic*> itemSlots, engine::Node& notificationIcon);

    /// Takes the places of the slots, once the button is first loaded.
    void OnCreate() override;

    /// The items take the first slots; each later slot takes over the icon of the one before it.
    void UpdateItemSlotsDisplay(std::span<const CollectedItemData> items);
    void ToggleNotificationIcon(bool isEnabled);
    bool IsNotificationShown() const { return _notificationIcon.IsActiveSelf(); }

private:
    void DropIn(std::size_t slot);

    std::vector<ItemGraphic*> _itemSlots;
    /// Where each slot's icon drops to.
    std::vector<engine::Vec3> targetSlotPositions;
    engine::Node& _notificationIcon;
};

} // namespace lumbrook::claw
