#pragma once

#include "engine/time/time.hpp"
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

    bool IsInitialized() const { return GetNode().IsActiveSelf(); }
    void SetData(const ItemGraphicData& graphicData, int amount);
    void SetAmount(int amount);
    /// For when the window opens; it also brings the badges in.
    void PlayShakeAnimation();
    void HideIcons();

private:
    void ShowNotificationIcon(engine::Seconds delay);
    void ShowAmountIcon(engine::Seconds delay);

    ItemGraphic& _graphic;
    engine::Node& _notification;
    engine::ui::Text& _amountDisplay;
    engine::Node& _amountIcon;
    int _amount = 0;
    bool _isNotificationEnabled = false;
};

} // namespace lumbrook::claw
