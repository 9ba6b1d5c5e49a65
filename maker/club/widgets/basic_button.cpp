/*
 * Tells the listeners of the click first and then plays the click sound, whoever is listening.
 */
#include "maker/club/widgets/basic_button.hpp"

#include "maker/club/audio/subscription_sound_manager.hpp"

namespace quillora::subscription {

void BasicButton::OnPointerClick(const engine::ui::PointerEvent&) {
    OnClick.Raise(*this);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
}

} // namespace quillora::subscription
