/*
 * Builds the canvas, group and holder that screens share, slides the holder into place, and closes
 * with a fade that ends by destroying the node. Deactivation tells the `OnClosed` subscribers.
 */
#include "maker/club/screens/subscription_screen.hpp"

#include "engine/ui/tweens.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

SubscriptionScreen::SubscriptionScreen()
    : rootCanvas(kit::AddCanvas(GetNode(), 0)), rootCanvasGroup(rootCanvas.GetNode().Add<ui::CanvasGroup>()),
      holder(ui::AddRect(rootCanvas, {.name = "Holder", .anchor = ui::Fill})) {
    // Play starts a view's fade and, in the same frame, a scene load that kills the game's tweens.
    engine::tween::Spare(GetNode());
}

void SubscriptionScreen::Close() {
    // The tween doubles as a guard: a second close during the fade returns here, so one
    // destruction is scheduled.
    if (closingAnimID) {
        return;
    }
    MarkClosing();
    // Input stops when the fade starts, not when it ends, so a vanishing screen takes no more
    // presses.
    rootCanvasGroup.SetInteractable(false);
    rootCanvasGroup.SetBlocksTouches(false);
    closingAnimID = engine::tween::Fade(rootCanvasGroup, 0, kit::TRANSITION_TIME).SetEase(engine::Ease::InOutSine);
    closingAnimID.OnComplete([this] { GetNode().Destroy(); });
}

void SubscriptionScreen::OnDeactivate() {
    // The event is emptied before the handlers run, so a handler that leads back here, or a later
    // deactivation, can't raise them twice.
    std::exchange(OnClosed, {}).Raise();
}

void SubscriptionScreen::SlideInFrom(engine::Vec2 start) {
    holder.SetAnchoredPosition(start);
    engine::tween::MoveAnchored(holder, {0, 0}, kit::TRANSITION_TIME).SetEase(engine::Ease::InOutSine);
}

} // namespace quillora::subscription
