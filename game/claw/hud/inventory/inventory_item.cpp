#include "game/claw/hud/inventory/inventory_item.hpp"

#include "engine/ui/graphics/text.hpp"
#include "game/claw/hud/badge.hpp"

#include <array>

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr int ITEMS_LIMIT = 99;
constexpr Seconds ICON_SHOW_DELAY_TIME = 0.25f;
constexpr Seconds NOTIFICATION_ICON_HIDE_DELAY = 0.95f;
/// Angles, and the time to reach each.
constexpr std::array<std::pair<float, Seconds>, 3> SHAKE_STEPS{{{-20, 0.3f}, {10, 0.2f}, {0, 0.15f}}};

} // namespace

InventoryItem::InventoryItem(ItemGraphic& graphic, Node& notification, ui::Text& amountDisplay)
    : _graphic(graphic), _notification(notification), _amountDisplay(amountDisplay),
      _amountIcon(*amountDisplay.GetNode().Parent()) {
    for (Node* node : {&GetNode(), &_notification, &_amountIcon}) {
        node->SetActive(false);
    }
}

void InventoryItem::SetData(const ItemGraphicData& graphicData, int amount) {
    GetNode().SetActive(true);
    _graphic.SetGraphic(graphicData);
    SetAmount(amount);
}

void InventoryItem::SetAmount(int amount) {
    _isNotificationEnabled |= std::exchange(_amount, amount) != amount;
    _amountDisplay.SetText(std::to_string(std::min(amount, ITEMS_LIMIT)));
    if (GetNode().IsActiveInScene()) {
        ShowNotificationIcon(0);
    }
}

void InventoryItem::PlayShakeAnimation() {
    Node& picture = _graphic.GetNode();
    tween::Kill(picture);
    picture.SetLocalAngle(0);
    const Tween shake = tween::Sequence(picture);
    for (const auto& [angle, time] : SHAKE_STEPS) {
        shake.Append(tween::LocalRotate(picture, {0, 0, angle}, time).SetEase(Ease::InOutSine));
    }
    _isNotificationEnabled ? ShowNotificationIcon(ICON_SHOW_DELAY_TIME) : ShowAmountIcon(ICON_SHOW_DELAY_TIME);
}

void InventoryItem::HideIcons() {
    _isNotificationEnabled = false;
    badge::Hide(_amountIcon);
    badge::Hide(_notification);
}

void InventoryItem::ShowNotificationIcon(Seconds delay) {
    if (!_isNotificationEnabled || _notification.IsActiveSelf()) {
        return;
    }
    badge::Show(_notification).SetDelay(delay).OnComplete([this] {
        badge::Hide(_notification, badge::SHOW_TIME / 2, [this] {
            _isNotificationEnabled = false;
            ShowAmountIcon(0);
        }).SetDelay(NOTIFICATION_ICON_HIDE_DELAY);
    });
}

void InventoryItem::ShowAmountIcon(Seconds delay) {
    if (_amount >= 2 && !_amountIcon.IsActiveSelf()) {
        badge::Show(_amountIcon).SetDelay(delay);
    }
}

} // namespace lumbrook::claw
