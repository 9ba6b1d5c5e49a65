/*
 * Runs the audio drawer from one timer, which counts up while opening and down while `ShouldClose`
 * is set. Each update turns the timer into a progress from 0 to 1 that moves the group and,
 * staggered, its buttons. At 0 the holder is inactive, and sizing and sliding are skipped. Clicks
 * on the buttons come here to flip the saved switches.
 */
#include "maker/club/audio/subscription_audio_button_group.hpp"

#include "engine/tween/ease.hpp"
#include "maker/base/indicators/indicator_controller.hpp"
#include "maker/club/feedback/stagger.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"

namespace quillora::subscription {

SubscriptionAudioButtonGroup::SubscriptionAudioButtonGroup(const Parts& parts)
    : holder(parts.holder), hiddenHolderXPos_narrow(parts.hiddenHolderXPos_narrow),
      hiddenHolderXPos_wide(parts.hiddenHolderXPos_wide), holderSize2Items_narrow(parts.holderSize2Items_narrow),
      holderSize2Items_wide(parts.holderSize2Items_wide), holderSize3Items_narrow(parts.holderSize3Items_narrow),
      holderSize3Items_wide(parts.holderSize3Items_wide), openTime(parts.openTime), closeTime(parts.closeTime),
      buttons(parts.holder.GetNode().GetAllInChildren<SubscriptionAudioButton>()) {
    for (SubscriptionAudioButton* button : buttons) {
        button->OnClick.Subscribe(this, &SubscriptionAudioButtonGroup::OnButtonClicked);
    }
    // The timer is still 0, so this hides the holder until the first opening.
    UpdateOpenClose();
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::OnButtonClicked(SubscriptionAudioType type) {
    IndicatorController& indicator = SwitchOf(type);
    // Runs inside the button's `OnClick`, so the click sound that follows already obeys the new
    // value.
    indicator.SetValue(!indicator.Value());
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::RefreshButtons() {
    for (SubscriptionAudioButton* button : buttons) {
        button->ShowState();
    }
}

void SubscriptionAudioButtonGroup::OnActivate() {
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, [this] { root.SetAnchoredX(0); });
    // Each activation starts from closed, whatever was showing when the group was deactivated.
    openCloseTimer = 0;
    openCloseTransition = 0;
    Slide(0);
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
}

void SubscriptionAudioButtonGroup::OnUpdate() {
    const engine::Seconds length = ShouldClose ? closeTime : openTime;
    // After a full opening the timer is 0.5; the first closing frame clamps it to 0.25, which is
    // progress 1, so closing starts from the shown place.
    openCloseTimer = std::clamp(openCloseTimer + (ShouldClose ? -1.0F : 1.0F) * engine::Time::Delta(), 0.0F, length);
    UpdateOpenClose();
}

void SubscriptionAudioButtonGroup::UpdateOpenClose() {
    // Read before `SetActive`, to notice the moment the holder reappears. The switches may have
    // changed while it was hidden.
    const bool wasShown = holder.GetNode().IsActiveSelf();
    holder.GetNode().SetActive(!IsClosed());
    if (!IsClosed()) {
        if (!wasShown) {
            RefreshButtons();
        }
        // Only after the holder is active, since `FitToButtons` counts the buttons active in the
        // scene.
        FitToButtons();
        Slide(openCloseTimer / (ShouldClose ? closeTime : openTime));
    }
}

float SubscriptionAudioButtonGroup::HiddenX() const {
    // The notch is added to the distance: one of 40 moves a hidden x of -190 to -230.
    return SubscriptionRoot::GetDynamicSize(hiddenHolderXPos_narrow, hiddenHolderXPos_wide) -
           SafeAreaHelper::LeftNotchSize();
}

void SubscriptionAudioButtonGroup::Slide(float progress) {
    // The group follows the eased value, while the buttons get the plain progress and their own
    // staggered pop.
    openCloseTransition = engine::Evaluate(engine::Ease::OutSine, progress);
    root.SetAnchoredX(engine::Lerp(HiddenX(), 0, openCloseTransition));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetShown(StaggeredPop(progress, i, buttons.size(), engine::DEFAULT_OVERSHOOT));
    }
}

void SubscriptionAudioButtonGroup::FitToButtons() {
    // The vibration button may be hidden, which leaves two. Any count but two takes the size for
    // three.
    const auto shown = std::ranges::count_if(buttons, &SubscriptionAudioButton::IsActiveAndEnabled);
    const engine::Vec2 narrow = shown == 2 ? holderSize2Items_narrow : holderSize3Items_narrow;
    const engine::Vec2 wide = shown == 2 ? holderSize2Items_wide : holderSize3Items_wide;
    const float height = SubscriptionRoot::GetDynamicSize(narrow.y, wide.y);
    root.SetSize({SubscriptionRoot::GetDynamicSize(narrow.x, wide.x), height});
    if (SubscriptionRoot::PortraitMode()) {
        // Portrait anchors the group at the top, so its y depends on the height, such as -450 for
        // a height of 450.
        root.SetAnchoredY(-height);
    }
}

} // namespace quillora::subscription
