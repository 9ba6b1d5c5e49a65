#include "maker/club/feedback/toast_system.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/layout/dynamic_layout_text.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace tween = engine::tween;
namespace ui = engine::ui;

constexpr engine::Seconds MOVE_TIME = 0.35F;
constexpr float MAX_WIDTH = 950;
/// Less than half the width padding, so that a label one line long never wraps.
constexpr float LABEL_MARGIN = 24;

/// On a node of its own, so that the toast goes with everything under it.
ToastMessageView& BuildToastMessagePrefab(engine::Node& toast) {
    auto& view = ui::AddImage(
        kit::AddCanvas(toast, SubscriptionUtils::CanvasSortOrder),
        {.name = "View", .sprite = ui::RoundedBox(36), .anchor = ui::Top, .color = kit::INK, .blocksTouches = false});
    auto& outline = ui::AddImage(
        view, {.name = "Outline", .sprite = ui::RoundedFrame(36, 5), .anchor = ui::Fill, .blocksTouches = false});
    auto& label = ui::AddText(view, {.anchor = ui::Fill, .margin = {LABEL_MARGIN, 0}, .fontSize = 40});
    auto& text = view.GetNode().Add<DynamicLayoutText>(label, DynamicLayoutText::Options{.maxWidth = MAX_WIDTH});
    view.GetRect().SetAnchoredY(view.GetRect().Height());
    return toast.Add<ToastMessageView>(ToastMessageView::Parts{
        .localRectTransform = view.GetRect(), .background = view, .outline = outline, .text = text});
}

} // namespace

void ToastMessageView::Setup(std::string_view message) {
    // The text sizes the toast to its preferred size and the paddings, and again once it has been measured.
    text.SetPadding({widthPadding, heightPadding});
    text.SetText(message);
    ui::RectTransform& rect = localRectTransform;
    tween::MoveAnchoredY(rect, -(rect.Height() * 0.5F * rect.GetNode().LocalScale().y + SafeAreaHelper::TopNotchSize()),
                         MOVE_TIME)
        .SetEase(engine::Ease::InOutCubic);
    const engine::Color backgroundColor = background.GetColor();
    const engine::Color outlineColor = outline.GetColor();
    const engine::Color textColor = text.GetColor();
    tween::Value(*this, 0, 1, showDuration - fadeAfter,
                 [this, backgroundColor, outlineColor, textColor](float faded) {
                     background.SetColor(backgroundColor.WithAlpha(backgroundColor.a * (1 - faded)));
                     outline.SetColor(outlineColor.WithAlpha(outlineColor.a * (1 - faded)));
                     text.SetColor(textColor.WithAlpha(textColor.a * (1 - faded)));
                 })
        .SetEase(engine::Ease::Linear)
        .SetDelay(fadeAfter)
        .OnComplete([this] { GetNode().Destroy(); });
}

void ToastSystem::Show(std::string_view message) {
    if (currentView) {
        currentView->GetNode().Destroy();
    }
    // Not under the scene's first canvas: a canvas inside another one is not fitted to the screen, so the toast would
    // sit at its middle and draw under the club's panel and popups. At the root its own canvas covers the screen above
    // them.
    ToastMessageView& view = BuildToastMessagePrefab(engine::Scenes::Root().AddChild(PREFAB_NAME));
    currentView = view;
    view.Setup(message);
}

} // namespace quillora::subscription
