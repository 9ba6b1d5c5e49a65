#include "maker/club/audio/subscription_audio_button_group.hpp"

#include "engine/tween/ease.hpp"
#include "maker/base/indicators/indicator_controller.hpp"
#include "maker/club/feedback/stagger.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"

namespace quillora::subscription {

SubscriptionAudioButtonGroup::SubscriptionAudioButtonGroup(const Parts& parts)
    : _parts(parts), buttons(parts.holder.GetNode().GetAllInChildren<SubscriptionAudioButton>()) {
    for (SubscriptionAudioButton* button : buttons) {
        button->OnClick.Subscribe(this, &SubscriptionAudioButtonGroup::OnButtonClicked);
    }
    UpdateOpenClose();
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::OnButtonClicked(SubscriptionAudioType type) {
    IndicatorController& indicator = SwitchOf(type);
    indicator.SetValue(!indicator.Value());
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::RefreshButtons() {
    for (SubscriptionAudioButton* button : buttons) {
        button->ShowState();
    }
}

void SubscriptionAudioButtonGroup::OnActivate() {
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, [this] { GetRect().SetAnchoredX(0); });
    openCloseTimer = 0;
    openCloseTransition = 0;
    Slide(0);
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
}

void SubscriptionAudioButtonGroup::OnUpdate() {
    const engine::Seconds length = ShouldClose ? _parts.closeTime : _parts.openTime;
    openCloseTimer = std::clamp(openCloseTimer + (ShouldClose ? -1.0F : 1.0F) * engine::Time::Delta(), 0.0F, length);
    UpdateOpenClose();
}

void SubscriptionAudioButtonGroup::UpdateOpenClose() {
    const bool wasShown = _parts.holder.GetNode().IsActiveSelf();
    _parts.holder.GetNode().SetActive(!IsClosed());
    if (!IsClosed()) {
        if (!wasShown) {
            RefreshButtons();
        }
        FitToButtons();
        Slide(openCloseTimer / (ShouldClose ? _parts.closeTime : _parts.openTime));
    }
}

float SubscriptionAudioButtonGroup::HiddenX() const {
    return SubscriptionRoot::GetDynamicSize(_parts.hiddenHolderXPos_narrow, _parts.hiddenHolderXPos_wide) -
           SafeAreaHelper::LeftNotchSize();
}

void SubscriptionAudioButtonGroup::Slide(float progress) {
    openCloseTransition = engine::Evaluate(engine::Ease::OutSine, progress);
    GetRect().SetAnchoredX(engine::Lerp(HiddenX(), 0, openCloseTransition));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetShown(StaggeredPop(progress, i, buttons.size(), engine::DEFAULT_OVERSHOOT));
    }
}

void SubscriptionAudioButtonGroup::FitToButtons() {
    const auto shown = std::ranges::count_if(buttons, &SubscriptionAudioButton::IsActiveAndEnabled);
    const engine::Vec2 narrow = shown == 2 ? _parts.holderSize2Items_narrow : _parts.holderSize3Items_narrow;
    const engine::Vec2 wide = shown == 2 ? _parts.holderSize2Items_wide : _parts.holderSize3Items_wide;
    const float height = SubscriptionRoot::GetDynamicSize(narrow.y, wide.y);
    GetRect().SetSize({SubscriptionRoot::GetDynamicSize(narrow.x, wide.x), height});
    if (SubscriptionRoot::PortraitMode()) {
        GetRect().SetAnchoredY(-height);
    }
}

} // namespace quillora::subscription
