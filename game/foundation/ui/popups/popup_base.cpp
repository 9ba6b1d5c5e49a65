/*
 * Runs a popup as a node that is switched on and off around two scale tweens. Open and Close
 * animate the same panel, so each first kills whatever tween the other left running, and the node
 * stays active until the closing tween completes. A press of the close button closes nothing here:
 * it raises PopupClosed, and the listener answers by calling Close.
 */
#include "game/foundation/ui/popups/popup_base.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include <utility>

namespace lumbrook {
namespace {

using namespace engine;

} // namespace

PopupBase::PopupBase(Definition definition)
    : _popup(std::move(definition)), _baseRect(GetNode().GetOrAdd<ui::RectTransform>()) {
    GetNode().SetActive(false);
}

void PopupBase::OnActivate() {
    _closeClick = _popup.closeButton->Clicked.Subscribe(this, [this] { OnPopupClosedEvent(true); });
}

void PopupBase::OnDeactivate() {
    _popup.closeButton->Clicked.Unsubscribe(std::exchange(_closeClick, SubscriptionId::None));
}

bool PopupBase::IsOpen() const {
    return GetNode().IsActiveSelf();
}

void PopupBase::Open() {
    Node& panel = *_popup.scalableRect;
    _popup.closeButton->SetInteractable(true);
    tween::Kill(panel);
    // Shrunk before the node becomes active, so the panel can't appear at its old size before it
    // grows.
    panel.SetLocalScale(0);
    GetNode().SetActive(true);
    tween::Scale(panel, _initialScale, OPEN_ANIMATION_TIME).SetEase(Ease::OutBack).OnComplete([this] {
        OnOpenAnimationCompleted();
    });
}

void PopupBase::Close() {
    Node& panel = *_popup.scalableRect;
    // The panel stays visible while it shrinks, so the button is turned off at once to keep a
    // second press from raising the event again.
    _popup.closeButton->SetInteractable(false);
    tween::Kill(panel);
    tween::Scale(panel, 0, CLOSE_ANIMATION_TIME).SetEase(Ease::InBack).OnComplete([this] {
        OnCloseAnimationCompleted();
    });
}

void PopupBase::OnOpenAnimationCompleted() {
    _popup.scalableRect->SetLocalScale(_initialScale);
}

void PopupBase::OnCloseAnimationCompleted() {
    GetNode().SetActive(false);
}

void PopupBase::OnPopupClosedEvent(bool hasPressedCloseButton) {
    PopupClosed.Raise(Type(), hasPressedCloseButton);
}

void PopupBase::UpdateScaleOnAspect(float cameraAspect) {
    _initialScale = 1;
    // Rows go from larger aspects to smaller. With {1.5, 0.9} before {1.34, 0.8}, an aspect of
    // 1.37 passes both limits, 1.55 and 1.39, and ends at 0.8; in the opposite order it would end
    // at 0.9.
    for (const auto [aspectRatio, popupScale] : _popup.scaleOverrides) {
        if (cameraAspect <= aspectRatio + SCALE_OVERRIDE_PRECISION) {
            _initialScale = popupScale;
        }
    }
    _popup.scalableRect->SetLocalScale(_initialScale);
}

void PopupBase::ToggleCloseButton(bool isEnabled) {
    _popup.closeButton->GetNode().SetActive(isEnabled);
}

void PopupBase::EnableButton(BaseUIButton& button, bool playPulsateAnimation) {
    button.GetNode().SetActive(true);
    button.SetInteractable(true);
    if (playPulsateAnimation) {
        button.PlayPulsateAnimation(0, BUTTON_PULSATE_TIME, true);
    }
}

void PopupBase::DisableButton(BaseUIButton& button, bool isHidden) {
    if (isHidden) {
        button.GetNode().SetActive(false);
    }
    button.SetInteractable(false);
    button.StopPulsateAnimation(false);
}

} // namespace lumbrook
