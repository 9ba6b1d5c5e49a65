#include "maker/club/widgets/toggle_button.hpp"

#include "engine/tween/tweens.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"

namespace quillora::subscription {

namespace tween = engine::tween;

void ToggleButton::OnActivate() {
    disabledX = _looks.knob.GetRect().SizeDelta().x / 2;
    enabledX = _looks.background.GetRect().SizeDelta().x - disabledX;
    SetValue(value);
}

void ToggleButton::OnValueChange(bool value) {
    this->value = value;
    OnValueChanged.Raise(value);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    tween::LocalMoveX(_looks.knob.GetNode(), KnobX(), _looks.animationDuration);
    tween::Tint(_looks.knob, KnobColor(), _looks.animationDuration);
    tween::Tint(_looks.background, BackgroundColor(), _looks.animationDuration);
}

void ToggleButton::SetValue(bool value) {
    this->value = value;
    engine::Node& knob = _looks.knob.GetNode();
    knob.SetLocalPosition({KnobX(), knob.LocalPosition().y, 0});
    _looks.knob.SetColor(KnobColor());
    _looks.background.SetColor(BackgroundColor());
}

} // namespace quillora::subscription
