/*
 * Draws one audio switch and reports clicks on it, without changing the switch itself. The group
 * flips the value while `OnClick` is being raised and then calls `ShowState`, which reads the
 * saved value afresh.
 */
#include "maker/club/audio/subscription_audio_button.hpp"

#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"

namespace quillora::subscription {

IndicatorController& SwitchOf(SubscriptionAudioType type) {
    // Indexed by the enum's value, so the order must match `SubscriptionAudioType`: `Music` is 1
    // and picks the second entry.
    constexpr IndicatorType INDICATORS[] = {IndicatorType::Sounds, IndicatorType::Music, IndicatorType::Vibration};
    return IndicatorManager::GetController(INDICATORS[static_cast<int>(type)]);
}

SubscriptionAudioButton::SubscriptionAudioButton(Parts parts)
    : type(parts.type), holder(parts.holder), image(parts.image), enabledSprite(std::move(parts.enabledSprite)),
      disabledSprite(std::move(parts.disabledSprite)), clickScaleAnimation(parts.clickScaleAnimation) {
    IndicatorController& indicator = SwitchOf(type);
    if (type == SubscriptionAudioType::Vibrations) {
        GetNode().SetActive(indicator.Enabled());
        // Subscribed here rather than on activation, since a hidden button must still hear the
        // event to come back.
        indicator.OnEnabledChanged.Subscribe(&GetNode(), &engine::Node::SetActive);
    }
}

void SubscriptionAudioButton::SetShown(float progress) {
    // With a width of 116, progress 0 gives -348, 0.5 gives -174 and 1 gives 0. Progress above 1
    // carries it past its place to the right.
    holder.SetAnchoredX((1 - progress) * -3 * root.Width());
}

void SubscriptionAudioButton::OnPointerDown(const engine::ui::PointerEvent&) {
    clickScaleAnimation.SetClicked(true);
}

void SubscriptionAudioButton::OnPointerUp(const engine::ui::PointerEvent&) {
    clickScaleAnimation.SetClicked(false);
    OnClick.Raise(type);
    // After the flip, so that turning the sound off is silent and turning it on clicks.
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
}

void SubscriptionAudioButton::ShowState() {
    image.SetSprite(SwitchOf(type).Value() ? enabledSprite : disabledSprite);
}

} // namespace quillora::subscription
