/*
 * Loads the club's list of sounds and plays entries from it by type. `AutoInit` has to run first:
 * until then the list is empty and a request by type plays nothing.
 */
#include "maker/club/audio/subscription_sound_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "maker/base/indicators/indicator_manager.hpp"

#include <algorithm>

namespace quillora::subscription {

void SoundSO::Play() const {
    engine::Audio::PlayOnce(engine::AudioClip::Load(audioClip), volume);
}

const SoundSO* SubscriptionSoundsList::GetSound(SubscriptionSound type) const {
    const auto found = std::ranges::find(sounds, type, &SoundSO::sound);
    // Points into the list's own vector, so it holds only until the list is changed or loaded
    // again.
    return found == sounds.end() ? nullptr : &*found;
}

void SubscriptionSoundManager::AutoInit() {
    soundList = engine::LoadContent<SubscriptionSoundsList>(fmt::format("config/{}.json", SOUND_LIST_RESOURCE_PATH));
}

void SubscriptionSoundManager::PlaySound(SubscriptionSound sound) {
    PlaySound(soundList.GetSound(sound));
}

void SubscriptionSoundManager::PlaySound(const SoundSO* soundSO) {
    // A type missing from the list arrives here as null and is silently ignored.
    if (!IndicatorManager::GetController(IndicatorType::Sounds).Value() || engine::Audio::IsListenerPaused() ||
        !soundSO) {
        return;
    }
    soundSO->Play();
}

} // namespace quillora::subscription
