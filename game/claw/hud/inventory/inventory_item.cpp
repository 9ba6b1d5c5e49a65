/*
 * Runs one inventory cell: its picture, its stored amount and two badges that take turns.
 * SetAmount records a change; the announcement plays at once if the cell is active in the scene,
 * or else waits until PlayShakeAnimation runs.
 */
#include "game/claw/hud/inventory/inventory_item.hpp"

#include "engine/ui/graphics/text.hpp"
#include "game/claw/hud/badge.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

InventoryItem::InventoryItem(ItemGraphic& graphic, Node& notification, ui::Text& amountDisplay)
    : _graphic(graphic), _notification(notification), _amountDisplay(amountDisplay),
      _amountIcon(*amountDisplay.GetNode().Parent()) {
    for (Node* node : {&GetNode(), &_notification, &_amountIcon}) {
        node->SetActive(false);
    }
}

void InventoryItem::SetData(ItemType type, const ItemGraphicData& graphicData, int amount) {
    _type = type;
    _graphic.SetGraphic(graphicData);
    SetAmount(amount);
    _isInitialized = true;
}

void InventoryItem::SetAmount(int amount) {
    // A change from 3 to 4 sets the flag; a repeated 4 leaves it as it was, so an announcement
    // still waiting is not lost.
    _isNotificationEnabled |= std::exchange(_amount, amount) != amount;
    // Only the text is capped; the stored amount is not.
    _amountDisplay.SetText(std::to_string(std::min(amount, ITEMS_LIMIT)));
    if (GetNode().IsActiveInScene()) {
        ToggleNotificationIcon(true, 0);
    }
}

void InventoryItem::PlayShakeAnimation() {
    Node& picture = _graphic.GetNode();
    // A shake cut short would leave the picture tilted, so it starts again from an upright angle.
    tween::Kill(picture);
    picture.SetLocalAngle(0);
    shakeSequence = tween::Sequence(picture);
    for (const auto& [angles, duration] : shakeAnimationData) {
        shakeSequence.Append(tween::LocalRotate(picture, angles, duration).SetEase(Ease::InOutSine));
    }
    _isNotificationEnabled ? ToggleNotificationIcon(true, ICON_SHOW_DELAY_TIME)
                           : ToggleAmountIcon(true, ICON_SHOW_DELAY_TIME);
}

void InventoryItem::HideIcons() {
    ToggleAmountIcon(false, 0);
    ToggleNotificationIcon(false, 0);
}

void InventoryItem::ToggleNotificationIcon(bool isShown, Seconds delay) {
    if (!isShown) {
        _isNotificationEnabled = false;
        badge::Hide(_notification).SetDelay(delay);
        return;
    }
    if (!IsNotificationEnabled()) {
        return;
    }
    // When the window opens, the delay, growth, stay and shrinking take 0.25 + 0.45 + 0.95 + 0.225
    // seconds, so the count follows after about 1.9.
    badge::Show(_notification, ICON_SHOW_ANIMATION_TIME).SetDelay(delay).OnComplete([this] {
        badge::Hide(_notification, ICON_SHOW_ANIMATION_TIME / 2, [this] {
            _isNotificationEnabled = false;
            ToggleAmountIcon(true, 0);
        }).SetDelay(NOTIFICATION_ICON_HIDE_DELAY);
    });
}

void InventoryItem::ToggleAmountIcon(bool isShown, Seconds delay) {
    if (!isShown) {
        badge::Hide(_amountIcon).SetDelay(delay);
    } else if (IsAmountIconEnabled()) {
        badge::Show(_amountIcon, ICON_SHOW_ANIMATION_TIME).SetDelay(delay);
    }
}

} // namespace lumbrook::claw
