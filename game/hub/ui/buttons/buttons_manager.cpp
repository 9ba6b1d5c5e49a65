/*
 * Decides which hub buttons are visible and lets them grow to full size when they appear. The shop
 * and map buttons depend on the UI state and on saved flags, and both pass through UpdateButton,
 * which switches the node, starts the growth and has the layout's width worked out again. A hint
 * on the shop button waits until that growth is complete.
 */
#include "game/hub/ui/buttons/buttons_manager.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/ui/fitting/layout_group_resizer.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SCALE_UP_TIME = 0.45F;

bool HasFullSize(const Node& button) {
    return button.LocalScale() == Vec3(1);
}

} // namespace

bool ButtonsManager::IsShopButtonEnabled() const {
    return UIState() == UIState::Visible && HubData().IsCoinsShopEnabled();
}

bool ButtonsManager::IsMapButtonEnabled() const {
    return UIState() == UIState::Visible && PlayerData().IsMapEnabled();
}

Tween ButtonsManager::ScaleUpButton(BaseUIButton& button) {
    // A tween still running on this node would go on writing the scale alongside the new one.
    tween::Kill(button.GetNode());
    return tween::Scale(button.GetNode(), 1, SCALE_UP_TIME);
}

void ButtonsManager::SetAllButtonsInteractable(bool interactable) const {
    // The claw button is included here, though ShowButtons and HideButtons leave it alone.
    for (BaseUIButton* button :
         std::initializer_list<BaseUIButton*>{&ClawButton(), &ShopButton(), &CollectionButton(), &MapButton()}) {
        button->SetInteractable(interactable);
    }
}

void ButtonsManager::ShowButtons() {
    // The collection button has no condition of its own, while the other two may stay hidden after
    // this call.
    CollectionButton().GetNode().SetActive(true);
    UpdateShopButton();
    UpdateMapButton();
}

void ButtonsManager::HideButtons() {
    for (const BaseUIButton* button :
         std::initializer_list<const BaseUIButton*>{&ShopButton(), &CollectionButton(), &MapButton()}) {
        button->GetNode().SetActive(false);
    }
}

void ButtonsManager::UpdateShopButton() const {
    UpdateButton(ShopButton(), IsShopButtonEnabled());
    // A hidden shop button keeps its interactable state until an update shows it again.
    if (ShopButton().GetNode().IsActiveSelf()) {
        SetShopButtonInteractable(!IsAnySequenceShown());
    }
}

void ButtonsManager::UpdateMapButton() const {
    UpdateButton(MapButton(), IsMapButtonEnabled());
}

void ButtonsManager::UpdateButton(BaseUIButton& button, bool isSwitchedOn) const {
    Node& node = button.GetNode();
    node.SetActive(isSwitchedOn);
    // Any size short of full grows again, not only zero: a scale-up cut off half-way (by an update in the middle of
    // it) would otherwise leave the button stuck half-grown for good.
    if (node.IsActiveSelf() && !HasFullSize(node)) {
        ScaleUpButton(button);
    }
    // Needed when a button is hidden as well, since the row then has one button less to fit.
    _parts.layoutGroupResizer.RecalculateWidth();
}

void ButtonsManager::EnableShopButtonAndShowHint(const HintShowAction& hintShowAction) const {
    Node& node = ShopButton().GetNode();
    // The button is switched on without asking IsShopButtonEnabled, so a later UpdateShopButton
    // may hide it again.
    if (!node.IsActiveSelf()) {
        node.SetActive(true);
        // Starting from 0 also makes the size check below fail, so the hint comes only after the
        // growth.
        node.SetLocalScale(0);
        _parts.layoutGroupResizer.RecalculateWidth();
    }
    engine::ui::RectTransform& rect = ShopButton().Rect();
    if (HasFullSize(node)) {
        hintShowAction(rect, {0, 0});
    } else {
        // The action is copied into the callback, because the reference passed in may be gone by
        // the time the tween ends.
        ScaleUpButton(ShopButton()).OnComplete([hintShowAction, &rect] { hintShowAction(rect, {0, 0}); });
    }
}

} // namespace lumbrook::hub
