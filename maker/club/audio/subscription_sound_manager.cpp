#include "maker/club/audio/subscription_sound_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "maker/base/indicators/indicator_manager.hpp"

namespace quillora::subscription {
namespace {

struct SoundSO {
    SubscriptionSound sound;
    const engine::AudioClip* audioClip;
    float volume = 0.5F;
};

std::vector<SoundSO>& SubscriptionSoundsList() {
    static std::vector<SoundSO> sounds;
    return sounds;
}

} // namespace

void SubscriptionSoundManager::AutoInit() {
    for (const SubscriptionSound sound : engine::ValuesOf<SubscriptionSound>()) {
        SubscriptionSoundsList().push_back({sound, engine::AudioClip::Load(fmt::format("club/{}", sound))});
    }
}

void SubscriptionSoundManager::PlaySound(SubscriptionSound sound) {
    if (!IndicatorManager::GetController(IndicatorType::Sounds).Value() || engine::Audio::IsListenerPaused()) {
        return;
    }
    const auto found = std::ranges::find(SubscriptionSoundsList(), sound, &SoundSO::sound);
    if (found != SubscriptionSoundsList().end()) {
        engine::Audio::PlayOnce(found->audioClip, found->volume);
    }
}

} // namespace quillora::subscription
