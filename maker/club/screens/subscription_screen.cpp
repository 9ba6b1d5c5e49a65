#include "maker/club/screens/subscription_screen.hpp"

#include "engine/ui/tweens.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

SubscriptionScreen::SubscriptionScreen()
    : _rootCanvas(kit::AddCanvas(GetNode(), 0)), _rootCanvasGroup(_rootCanvas.GetNode().Add<ui::CanvasGroup>()),
      _holder(ui::AddRect(_rootCanvas, {.name = "Holder", .anchor = ui::Fill})) {
    // Play starts a view's fade and, in the same frame, a scene load that kills the game's tweens.
    engine::tween::Spare(GetNode());
}

void SubscriptionScreen::Close() {
    if (closingAnimID) {
        return;
    }
    MarkClosing();
    _rootCanvasGroup.SetInteractable(false);
    _rootCanvasGroup.SetBlocksTouches(false);
    closingAnimID = engine::tween::Fade(_rootCanvasGroup, 0, kit::TRANSITION_TIME).SetEase(engine::Ease::InOutSine);
    closingAnimID.OnComplete([this] { GetNode().Destroy(); });
}

void SubscriptionScreen::OnDeactivate() {
    std::exchange(OnClosed, {}).Raise();
}

void SubscriptionScreen::SlideInFrom(engine::Vec2 start) {
    _holder.SetAnchoredPosition(start);
    engine::tween::MoveAnchored(_holder, {0, 0}, kit::TRANSITION_TIME).SetEase(engine::Ease::InOutSine);
}

} // namespace quillora::subscription
