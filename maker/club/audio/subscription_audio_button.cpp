#include "maker/club/audio/subscription_audio_button.hpp"

#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"

namespace quillora::subscription {

IndicatorController& SwitchOf(SubscriptionAudioType type) {
    constexpr IndicatorType INDICATORS[] = {IndicatorType::Sounds, IndicatorType::Music, IndicatorType::Vibration};
    return IndicatorManager::GetController(INDICATORS[static_cast<int>(type)]);
}

SubscriptionAudioButton::SubscriptionAudioButton(Parts parts) : _parts(std::move(parts)) {
    IndicatorController& indicator = SwitchOf(_parts.type);
    indicator.OnValueChanged.Subscribe(this, &SubscriptionAudioButton::ShowState);
    if (_parts.type == SubscriptionAudioType::Vibrations) {
        GetNode().SetActive(indicator.Enabled());
        indicator.OnEnabledChanged.Subscribe(&GetNode(), &engine::Node::SetActive);
    }
}

void SubscriptionAudioButton::SetShown(float progress) {
    _parts.holder.SetAnchoredX((1 - progress) * -3 * GetRect().Width());
}

void SubscriptionAudioButton::OnPointerDown(const engine::ui::PointerEvent&) {
    _parts.clickScaleAnimation.SetClicked(true);
}

void SubscriptionAudioButton::OnPointerUp(const engine::ui::PointerEvent&) {
    _parts.clickScaleAnimation.SetClicked(false);
    OnClick.Raise(_parts.type);
    // After the flip, so that turning the sound off is silent and turning it on clicks.
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
}

void SubscriptionAudioButton::ShowState() {
    _parts.image.SetSprite(SwitchOf(_parts.type).Value() ? _parts.enabledSprite : _parts.disabledSprite);
}

} // namespace quillora::subscription
