/*
 * Shows and hides a spinner over a shade by tweening the shade's alpha and the spinner's scale.
 * Touch blocking switches at once in both directions, while the node stays active until the hide
 * fade completes. The handle of that fade is the shared state: showing kills it, and a second hide
 * request is ignored while it runs.
 */
#include "maker/club/feedback/loading_indicator_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

namespace tween = engine::tween;
using engine::Ease;

void LoadingIndicatorController::Enable() {
    // A hide fade that is cut short leaves the alpha where it got to.
    disableAnimationID.Kill();
    SetBlocking(true);
    if (GetNode().IsActiveSelf()) {
        return;
    }
    GetNode().SetActive(true);
    tween::Fade(rootCanvasGroup, 1, kit::TRANSITION_TIME).SetEase(Ease::InOutSine);
    tween::Scale(loadingAnim.GetNode(), 1, kit::TRANSITION_TIME).SetEase(Ease::InOutSine).OnComplete([this] {
        loadingAnim.StartAnimation();
    });
}

void LoadingIndicatorController::Disable(std::function<void()> onComplete) {
    // The panel asks every frame; with nothing shown and nobody waiting there is nothing to fade.
    if (IsDisabling() || (!GetNode().IsActiveSelf() && !onComplete)) {
        return;
    }
    SetBlocking(false);
    // A show fade that is still running would otherwise pull the same alpha towards 1 during the
    // hide.
    tween::Kill(rootCanvasGroup);
    disableAnimationID = tween::Fade(rootCanvasGroup, 0, kit::TRANSITION_TIME).SetEase(Ease::InOutSine);
    disableAnimationID.OnComplete([this, onComplete = std::move(onComplete)] {
        // Goes first, so that a callback which enables the indicator again is not undone by it.
        GetNode().SetActive(false);
        if (onComplete) {
            onComplete();
        }
    });
}

void LoadingIndicatorController::InstantDisable() {
    disableAnimationID.Kill();
    SetBlocking(false);
    GetNode().SetActive(false);
}

// Both start from nothing, since Enable only tweens them up to 1.
void LoadingIndicatorController::OnActivate() {
    rootCanvasGroup.SetAlpha(0);
    loadingAnim.GetNode().SetLocalScale(0);
}

void LoadingIndicatorController::OnDeactivate() {
    tween::Kill(rootCanvasGroup);
    tween::Kill(loadingAnim.GetNode());
}

void LoadingIndicatorController::SetBlocking(bool blocking) {
    rootCanvasGroup.SetInteractable(blocking);
    rootCanvasGroup.SetBlocksTouches(blocking);
}

} // namespace quillora::subscription
