/*
 * Slides and tints a switch between its two states. Both ways of setting the state store the value
 * first, because the knob's place and the colours are worked out from it.
 */
#include "maker/club/widgets/toggle_button.hpp"

#include "engine/tween/tweens.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"

namespace quillora::subscription {

namespace tween = engine::tween;

void ToggleButton::OnActivate() {
    // On a track 120 wide with a knob of 50, the knob's x is 25 when off and 95 when on.
    disabledX = knob.GetRect().SizeDelta().x / 2;
    enabledX = background.GetRect().SizeDelta().x - disabledX;
    SetValue(value);
}

void ToggleButton::OnValueChange(bool value) {
    this->value = value;
    // Raised even when the value is the same as before.
    OnValueChanged.Raise(value);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    tween::LocalMoveX(knob.GetNode(), KnobX(), animationDuration);
    tween::Tint(knob, KnobColor(), animationDuration);
    tween::Tint(background, BackgroundColor(), animationDuration);
}

void ToggleButton::SetValue(bool value) {
    this->value = value;
    engine::Node& knobNode = knob.GetNode();
    knobNode.SetLocalPosition({KnobX(), knobNode.LocalPosition().y, 0});
    knob.SetColor(KnobColor());
    background.SetColor(BackgroundColor());
}

} // namespace quillora::subscription
