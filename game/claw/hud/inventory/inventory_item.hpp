#pragma once

#include "engine/time/time.hpp"
#include "game/claw/config/item_template.hpp"
#include "game/foundation/ui/item_graphic.hpp"

namespace engine::ui {
class Text;
}

namespace lumbrook::claw {

/// One cell of the inventory; inactive until it is given a prize. A new amount is announced by a badge, which then
/// gives way to the count.
class InventoryItem final : public engine::Component {
public:
    /// The text's parent is the amount badge.
    InventoryItem(ItemGraphic& graphic, engine::Node& notification, engine::ui::Text& amountDisplay);

    bool IsInitialized() const { return _isInitialized; }
    /// A new amount is due to be announced, and its badge is not up yet.
    bool IsNotificationEnabled() const { return _isNotificationEnabled && !_notification.IsActiveSelf(); }
    /// There is a count worth showing, and its badge is not up yet.
    bool IsAmountIconEnabled() const { return _amount >= 2 && !_amountIcon.IsActiveSelf(); }
    void SetData(ItemType type, const ItemGraphicData& graphicData, int amount);
    void SetAmount(int amount);
    /// For when the window opens; it also brings the badges in.
    void PlayShakeAnimation();
    /// Shown, the badge stays a moment and then gives way to the count.
    void ToggleNotificationIcon(bool isShown, engine::Seconds delay);
    void ToggleAmountIcon(bool isShown, engine::Seconds delay);
    /// Both badges, at once.
    void HideIcons();

private:
    ItemGraphic& _graphic;
    engine::Node& _notification;
    engine::ui::Text& _amountDisplay;
    engine::Node& _amountIcon;
    ItemType _type = ItemType::Coin;
    int _amount = 0;
    bool _isInitialized = false;
    bool _isNotificationEnabled = false;
};

} // namespace lumbrook::claw
