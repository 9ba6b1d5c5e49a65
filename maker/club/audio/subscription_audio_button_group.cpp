#include "maker/club/audio/subscription_audio_button_group.hpp"

#include "engine/tween/ease.hpp"
#include "maker/base/indicators/indicator_controller.hpp"
#include "maker/club/feedback/stagger.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"

namespace quillora::subscription {

SubscriptionAudioButtonGroup::SubscriptionAudioButtonGroup(const Parts& parts)
    : _parts(parts), _buttons(parts.holder.GetNode().GetAllInChildren<SubscriptionAudioButton>()) {
    for (SubscriptionAudioButton* button : _buttons) {
        button->OnClick.Subscribe(this, &SubscriptionAudioButtonGroup::OnButtonClicked);
    }
    _parts.holder.GetNode().SetActive(false);
}

void SubscriptionAudioButtonGroup::OnButtonClicked(SubscriptionAudioType type) {
    IndicatorController& indicator = SwitchOf(type);
    indicator.SetValue(!indicator.Value());
    RefreshButtons();
}

void SubscriptionAudioButtonGroup::RefreshButtons() {
    for (SubscriptionAudioButton* button : _buttons) {
        button->ShowState();
    }
}

void SubscriptionAudioButtonGroup::OnActivate() {
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, [this] { GetRect().SetAnchoredX(0); });
    _openCloseTimer = 0;
    Slide(0);
}

void SubscriptionAudioButtonGroup::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
}

void SubscriptionAudioButtonGroup::OnUpdate() {
    const engine::Seconds length = ShouldClose ? _parts.closeTime : _parts.openTime;
    _openCloseTimer = std::clamp(_openCloseTimer + (ShouldClose ? -1.0F : 1.0F) * engine::Time::Delta(), 0.0F, length);
    _parts.holder.GetNode().SetActive(!IsClosed());
    if (!IsClosed()) {
        FitToButtons();
        Slide(_openCloseTimer / length);
    }
}

float SubscriptionAudioButtonGroup::HiddenX() const {
    return SubscriptionRoot::GetDynamicSize(_parts.hiddenHolderXPos) - SafeAreaHelper::LeftNotchSize();
}

void SubscriptionAudioButtonGroup::Slide(float progress) {
    GetRect().SetAnchoredX(engine::Lerp(HiddenX(), 0, engine::Evaluate(engine::Ease::OutSine, progress)));
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->SetShown(StaggeredPop(progress, i, _buttons.size(), engine::DEFAULT_OVERSHOOT));
    }
}

void SubscriptionAudioButtonGroup::FitToButtons() {
    const auto shown = std::ranges::count_if(_buttons, &SubscriptionAudioButton::IsActiveAndEnabled);
    const Size& size = shown == 2 ? _parts.holderSize2Items : _parts.holderSize3Items;
    const float height = SubscriptionRoot::GetDynamicSize(size.height);
    GetRect().SetSize({SubscriptionRoot::GetDynamicSize(size.width), height});
    if (SubscriptionRoot::PortraitMode()) {
        GetRect().SetAnchoredY(-height);
    }
}

} // namespace quillora::subscription
