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
    tween::Fade(_rootCanvasGroup, 1, kit::TRANSITION_TIME).SetEase(Ease::InOutSine);
    tween::Scale(_loadingAnim.GetNode(), 1, kit::TRANSITION_TIME).SetEase(Ease::InOutSine).OnComplete([this] {
        _loadingAnim.StartAnimation();
    });
}

void LoadingIndicatorController::Disable(std::function<void()> onComplete) {
    // The panel asks every frame; with nothing shown and nobody waiting there is nothing to fade.
    if (IsDisabling() || (!GetNode().IsActiveSelf() && !onComplete)) {
        return;
    }
    SetBlocking(false);
    tween::Kill(_rootCanvasGroup);
    disableAnimationID = tween::Fade(_rootCanvasGroup, 0, kit::TRANSITION_TIME).SetEase(Ease::InOutSine);
    disableAnimationID.OnComplete([this, onComplete = std::move(onComplete)] {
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

void LoadingIndicatorController::OnActivate() {
    _rootCanvasGroup.SetAlpha(0);
    _loadingAnim.GetNode().SetLocalScale(0);
}

void LoadingIndicatorController::OnDeactivate() {
    tween::Kill(_rootCanvasGroup);
    tween::Kill(_loadingAnim.GetNode());
}

void LoadingIndicatorController::SetBlocking(bool blocking) {
    _rootCanvasGroup.SetInteractable(blocking);
    _rootCanvasGroup.SetBlocksTouches(blocking);
}

} // namespace quillora::subscription
