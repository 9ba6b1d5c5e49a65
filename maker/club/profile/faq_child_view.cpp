/*
 * Opens and closes one FAQ entry by moving a timer between 0 and openCloseTime and deriving the
 * entry's height and the arrow's turn from it. A tap only flips the direction, and the Step of
 * each frame does the moving. Step also measures the texts again, and their new heights reach the
 * entry's own height one Step later.
 */
#include "maker/club/profile/faq_child_view.hpp"

#include "engine/tween/ease.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

FAQChildView::FAQChildView(const Definition& definition)
    : root(GetRect()), holder(definition.holder), arrow(definition.arrow), background(definition.background),
      header(definition.header), body(definition.body), closedArrowRotation(definition.closedArrowRotation),
      openArrowRotation(definition.openArrowRotation), openCloseTime(definition.openCloseTime),
      bodyBottomSpacing(definition.bodyBottomSpacing), headerSpacing(definition.headerSpacing),
      dynamicHeader(definition.dynamicHeader) {}

void FAQChildView::Setup(std::string_view headerText, std::string_view bodyText) {
    header.SetText(headerText);
    body.SetText(bodyText);
    root.SetAnchors({0, 1}, {1, 1});
    Step(0);
}

void FAQChildView::OnDeactivate() {
    // Timer 0 with Step(0) snaps the entry shut, so it is closed when next shown.
    isClosing = true;
    transitionTimer = 0;
    Step(0);
}

void FAQChildView::OnPointerClick(const ui::PointerEvent&) {
    isClosing = !isClosing;
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
}

void FAQChildView::Step(engine::Seconds elapsed) {
    // The timer turns back from where it stands: a tap 0.2 s into the opening closes the entry in
    // 0.2 s.
    transitionTimer = std::clamp(transitionTimer + (isClosing ? -elapsed : elapsed), 0.0F, openCloseTime);
    const float t = engine::Evaluate(engine::Ease::OutBack, transitionTimer / openCloseTime, 1.0F);
    // OutBack passes 1 before it settles, and only an unclamped lerp lets that overshoot show.
    const float headerHeight = header.GetRect().Height();
    const float target = engine::LerpUnclamped(headerHeight, headerHeight + body.GetRect().Height(), t);

    body.GetRect().SetHeight(body.PreferredHeight() + bodyBottomSpacing);
    if (dynamicHeader) {
        const float height = header.PreferredHeight() + headerSpacing;
        header.GetRect().SetHeight(height);
        // With the header at y 0 and 108 high, the answer starts at -108 and the arrow sits at
        // -54.
        const float below = -(height + header.GetRect().AnchoredPosition().y);
        body.GetRect().SetAnchoredY(below);
        arrow.GetRect().SetAnchoredY(below / 2);
    }
    if (root.Height() != target) {
        root.SetHeight(target);
        arrow.GetNode().SetEuler(engine::LerpUnclamped(closedArrowRotation, openArrowRotation, t));
    }
}

} // namespace quillora::subscription
