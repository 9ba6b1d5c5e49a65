/*
 * Builds the round trip of the menu button: a press shrinks or restores its face, letting go opens
 * the panel, and the panel's state then moves the button. The movement is not started by the
 * click. Each update asks whether the panel is open, so it also follows a panel opened or closed
 * from elsewhere.
 */
#include "maker/club/navigation/subscription_menu_button.hpp"

#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/feedback/bounce_up_animation.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

// Compared with a squared length, so it stands for a distance of 0.00001 and needs no square root.
constexpr float MIN_MOVE_SQUARED = 1e-10F;

namespace ui = engine::ui;

// Sizes follow the button: at 160, the icon is 89.6 wide and its bounce uses offsets of 16 and
// 4.8. The icon is a child of the face, so the press effect scales both.
ClickScaleAnimation& AddLooks(engine::Node& root, float size) {
    auto& face = ui::AddImage(root, {.name = "Face", .sprite = "club/menu", .anchor = ui::Fill});
    ui::AddImage(face, {.name = "Icon", .sprite = "club/menu_icon", .size = {size * 0.56F, 0}})
        .GetNode()
        .Add<BounceUpAnimation>(BounceUpAnimation::Options{.upTime = 0.25F,
                                                           .upPosition = {0, size * 0.1F},
                                                           .downTime = 0.22F,
                                                           .downPosition = {0, size * 0.03F},
                                                           .cooldown = 12,
                                                           .initialDelay = 6});
    return root.Add<ClickScaleAnimation>(face.GetNode());
}

} // namespace

SubscriptionMenuButton& SubscriptionMenuButton::AddTo(ui::Parent parent, const Definition& definition) {
    auto& root = ui::AddRect(parent, {.name = "SubscriptionMenuButton",
                                      .anchor = definition.anchor,
                                      .position = definition.appearedAnchoredPos,
                                      .size = engine::Vec2(definition.size)});
    return root.GetNode().Add<SubscriptionMenuButton>(definition);
}

// The looks are built in the initializer list because `clickScaleAnimation` is a reference and
// must be bound there.
SubscriptionMenuButton::SubscriptionMenuButton(const Definition& definition)
    : clickScaleAnimation(AddLooks(GetNode(), definition.size)), animate(definition.animate),
      animationTime(definition.animationTime), appearedAnchoredPos(definition.appearedAnchoredPos),
      disappearedAnchoredPos(definition.disappearedAnchoredPos) {}

void SubscriptionMenuButton::OnUpdate() {
    // Without animation the button stays where `AddTo` placed it.
    if (!animate) {
        return;
    }
    const engine::Seconds length = animationTime;
    // The timer runs back from wherever it is, so a panel closed halfway turns the button round
    // without a jump. `animationTime` must be above 0, as the timer is divided by it.
    openCloseTimer =
        engine::MoveTowards(openCloseTimer, SubscriptionRoot::IsOpen() ? length : 0, engine::Time::Delta());
    openCloseTransition = engine::Evaluate(engine::Ease::InOutBack, openCloseTimer / length, kit::POP_OVERSHOOT);
    const engine::Vec2 target = engine::Lerp(appearedAnchoredPos, disappearedAnchoredPos, openCloseTransition);
    // Only a move marks the layout as changed.
    const engine::Vec2 move = target - root.AnchoredPosition();
    if (glm::dot(move, move) >= MIN_MOVE_SQUARED) {
        root.SetAnchoredPosition(target);
    }
}

void SubscriptionMenuButton::OnPointerDown(const ui::PointerEvent&) {
    clickScaleAnimation.SetClicked(true);
}

void SubscriptionMenuButton::OnPointerUp(const ui::PointerEvent&) {
    SubscriptionRoot::SetBackgroundOverlayEnabled(true);
    clickScaleAnimation.SetClicked(false);
    // Listeners run before the panel is asked to open.
    OnClick.Raise(*this);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    SubscriptionRoot::Open(ContentTabType::None, SubscriptionButtonPlacement::intro, "rootButton");
}

} // namespace quillora::subscription
