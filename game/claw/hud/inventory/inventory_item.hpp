#pragma once

#include "engine/time/time.hpp"
#include "engine/tween/tweens.hpp"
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
    static constexpr int ITEMS_LIMIT = 99;
    static constexpr engine::Seconds ICON_SHOW_ANIMATION_TIME = 0.45f;
    static constexpr engine::Seconds ICON_SHOW_DELAY_TIME = 0.25f;
    static constexpr engine::Seconds NOTIFICATION_ICON_HIDE_DELAY = 0.95f;

    /// One step of the shake: the angles to turn to, and the time to get there.
    struct ShakeStep {
        engine::Vec3 angles{0};
        engine::Seconds duration = 0;
    };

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
    std::vector<ShakeStep> shakeAnimationData{{{0, 0, -20}, 0.3f}, {{0, 0, 10}, 0.2f}, {{0, 0, 0}, 0.15f}};
    engine::Tween shakeSequence;
    ItemType _type = ItemType::Coin;
    int _amount = 0;
    bool _isInitialized = false;
    bool _isNotificationEnabled = false;
};

} // namespace lumbrook::claw
