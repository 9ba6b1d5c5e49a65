#include "game/foundation/sound/sound_manager_extensions.hpp"

#include "engine/core/random.hpp"

namespace lumbrook {
namespace {

/// None if the sound cannot be played.
SoundManager::Clip Pick(PackSound sound) {
    return SoundManager::Instance() ? sound.pack->Pick(sound.key) : nullptr;
}

void StopClips(ClipList clips) {
    if (SoundManager* manager = SoundManager::Instance()) {
        for (const SoundManager::Clip clip : clips) {
            manager->StopAllSounds(clip);
        }
    }
}

} // namespace

void PlaySound(PackSound sound) {
    if (const SoundManager::Clip clip = Pick(sound)) {
        SoundManager::Instance()->PlaySound(clip, sound.Group());
    }
}

void PlaySound(PackSound sound, engine::Vec3 position, float volume) {
    if (const SoundManager::Clip clip = Pick(sound)) {
        SoundManager::Instance()->PlaySound(clip, position, volume, sound.Group());
    }
}

void PlayLimitedSound(PackSound sound, float cooldown) {
    if (const SoundManager::Clip clip = Pick(sound)) {
        SoundManager::Instance()->PlayLimitedSound(clip, cooldown, sound.Group());
    }
}

CustomizableSound PlayCustomizableSound(PackSound sound) {
    const SoundManager::Clip clip = Pick(sound);
    return clip ? SoundManager::Instance()->PlayCustomizableSound(clip, sound.Group()) : CustomizableSound();
}

void StopAllSounds(PackSound sound) {
    StopClips(sound.Clips());
}

void StopAllSounds(const SoundsPack& pack) {
    for (const int key : pack.Keys()) {
        StopClips(pack.ClipsOf(key));
    }
}

void PlayBackgroundTracks(const BackgroundTracks& data, int track) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayMusic(data.soundtrack, track);
        if (!data.ambience.empty()) {
            manager->PlayAmbient(engine::Random::Pick(data.ambience));
        }
    }
}

void StopBackgroundTracks() {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->StopMusicOnAllTracks();
        manager->StopAmbient();
    }
}

} // namespace lumbrook
