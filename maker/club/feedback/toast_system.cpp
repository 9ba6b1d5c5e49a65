#include "maker/club/feedback/toast_system.hpp"

#include "engine/scene/scenes.hpp"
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

constexpr engine::Seconds SHOW_DURATION = 3;
constexpr engine::Seconds FADE_AFTER = 2;
constexpr engine::Vec2 PADDING{50, 50};
constexpr float MAX_WIDTH = 950;

constinit engine::Ref<engine::Node> currentView;

ui::RectTransform& BuildToastMessageView(ui::Parent canvas, std::string_view message) {
    auto& view = ui::AddImage(canvas, {.name = "ToastMessageView",
                                       .sprite = ui::RoundedBox(36),
                                       .anchor = ui::Top,
                                       .color = kit::INK,
                                       .blocksTouches = false});
    ui::AddImage(view,
                 {.name = "Outline", .sprite = ui::RoundedFrame(36, 5), .anchor = ui::Fill, .blocksTouches = false});
    auto& text = ui::AddText(view, {.anchor = ui::Fill, .margin = {PADDING.x / 2 - 1, 0}, .fontSize = 40});
    view.GetNode()
        .Add<DynamicLayoutText>(text, DynamicLayoutText::Options{.maxWidth = MAX_WIDTH, .padding = PADDING})
        .SetText(message);
    view.GetRect().SetAnchoredY(view.GetRect().Height());
    return view.GetRect();
}

} // namespace

void ToastSystem::Show(std::string_view message) {
    if (currentView) {
        currentView->Destroy();
    }
    engine::Node& toast = engine::Scenes::Root().AddChild("Toast");
    currentView = toast;
    ui::RectTransform& view = BuildToastMessageView(kit::AddCanvas(toast, SubscriptionUtils::CanvasSortOrder), message);
    tween::MoveAnchoredY(view, -(view.Height() / 2 + SafeAreaHelper::TopNotchSize()), kit::TRANSITION_TIME)
        .SetEase(engine::Ease::InOutCubic);
    tween::Fade(view.GetNode().Add<ui::CanvasGroup>(), 0, SHOW_DURATION - FADE_AFTER)
        .SetEase(engine::Ease::Linear)
        .SetDelay(FADE_AFTER)
        .OnComplete([&toast] { toast.Destroy(); });
}

} // namespace quillora::subscription
