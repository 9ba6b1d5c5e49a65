/*
 * Turns clicks on a power-up's button into a choice of claw and shows its amount and selection. A
 * click only raises PowerUpSelected; the look changes when Select or Deselect is called. Those two
 * also refresh whether the button can be pressed, so the amount should be set before them.
 */
#include "game/claw/hud/power_ups/power_up_button.hpp"

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/claw/hud/badge.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr Seconds DESELECT_TIME = 0.25f;

} // namespace

PowerUpButton::PowerUpButton(ui::Image& icon, ui::Text& amountText, std::vector<Node*> selectionIcons)
    : _icon(icon), _amountText(amountText), _selectionIcons(std::move(selectionIcons)) {
    for (Node* piece : _selectionIcons) {
        piece->SetActive(false);
    }
}

void PowerUpButton::OnActivate() {
    BaseUIButton::OnActivate();
    // A click on the selected button asks for the basic claw, which undoes the choice. Type and
    // state are read at the click, so a later Init still counts.
    Clicked.Subscribe(_clicks, [this] { PowerUpSelected.Raise(_isSelected ? ClawType::BasicClaw : _type); });
}

void PowerUpButton::OnDeactivate() {
    // Drops the subscription, or the next activation would add a second one and raise the event
    // twice.
    _clicks.Renew();
    BaseUIButton::OnDeactivate();
}

void PowerUpButton::Init(ClawType type, int amount, Sprite sprite) {
    _type = type;
    _icon.SetSprite(std::move(sprite));
    _amount = amount;
}

Node& PowerUpButton::BorderRect() const {
    return *_amountText.GetNode().Parent();
}

void PowerUpButton::SetAmount(int amount) {
    _amount = amount;
    // Only the text is capped; _amount keeps the full number.
    _amountText.SetText(std::to_string(std::min(amount, MAX_AMOUNT)));
    BorderRect().SetActive(amount > 0);
}

void PowerUpButton::Select() {
    for (Node* piece : _selectionIcons) {
        badge::Show(*piece);
    }
    UpdateState(true);
}

void PowerUpButton::Deselect() {
    for (Node* piece : _selectionIcons) {
        // Hiding starts from full size, whatever scale the piece had.
        piece->SetLocalScale(1);
        badge::Hide(*piece, DESELECT_TIME);
    }
    UpdateState(false);
}

void PowerUpButton::UpdateState(bool isSelected) {
    _isSelected = isSelected;
    const ui::ButtonColors& colors = EngineButton().Colors();
    // The disabled colour only marks the selection: the button can still be pressed while any are
    // left.
    Image().SetColor(_isSelected ? colors.disabled : colors.normal);
    SetInteractable(_amount > 0);
}

} // namespace lumbrook::claw
