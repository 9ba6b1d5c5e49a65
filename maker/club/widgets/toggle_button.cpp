#include "maker/club/widgets/toggle_button.hpp"

#include "engine/tween/tweens.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"

namespace quillora::subscription {

namespace tween = engine::tween;

void ToggleButton::OnValueChange(bool value) {
    _value = value;
    OnValueChanged.Raise(value);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    tween::LocalMoveX(_looks.knob.GetNode(), KnobX(), _looks.animationDuration);
    tween::Tint(_looks.knob, CurrentColors().knob, _looks.animationDuration);
    tween::Tint(_looks.background, CurrentColors().background, _looks.animationDuration);
}

void ToggleButton::SetValue(bool value) {
    _value = value;
    engine::Node& knob = _looks.knob.GetNode();
    knob.SetLocalPosition({KnobX(), knob.LocalPosition().y, 0});
    _looks.knob.SetColor(CurrentColors().knob);
    _looks.background.SetColor(CurrentColors().background);
}

float ToggleButton::KnobX() const {
    const float disabledX = _looks.knob.GetRect().SizeDelta().x / 2;
    return _value ? _looks.background.GetRect().SizeDelta().x - disabledX : disabledX;
}

} // namespace quillora::subscription
