/*
 * Plays and stops sounds by key. The free functions fetch the running manager on each call and
 * hand the work to the struct's methods; to play, those pick a clip from the pack and pass it to
 * the manager with the pack's mixer group. A key without clips ends at the pick, and without a
 * manager nothing is picked or logged.
 */
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include "engine/core/random.hpp"

namespace lumbrook {

void SoundManagerExtensions::PlayFlat(SoundManager& soundManager, const AnySoundsPack& pack, int sound) {
    if (const SoundManager::Clip clip = pack.Pick(sound)) {
        soundManager.PlaySound(clip, pack.MixerGroup());
    }
}

void SoundManagerExtensions::PlayAt(SoundManager& soundManager, const AnySoundsPack& pack, int sound,
                                    engine::Vec3 position, float volume) {
    if (const SoundManager::Clip clip = pack.Pick(sound)) {
        soundManager.PlaySound(clip, position, volume, pack.MixerGroup());
    }
}

// The wait belongs to the picked clip, not to the key. If a key has two clips of different names
// and a cooldown of 1, the second can still start right after the first.
void SoundManagerExtensions::PlayLimited(SoundManager& soundManager, const AnySoundsPack& pack, int sound,
                                         float cooldown) {
    if (const SoundManager::Clip clip = pack.Pick(sound)) {
        soundManager.PlayLimitedSound(clip, cooldown, pack.MixerGroup());
    }
}

std::shared_ptr<CustomizableSound> SoundManagerExtensions::PlayCustomizable(SoundManager& soundManager,
                                                                            const AnySoundsPack& pack, int sound) {
    const SoundManager::Clip clip = pack.Pick(sound);
    return clip ? soundManager.PlayCustomizableSound(clip, pack.MixerGroup()) : nullptr;
}

void SoundManagerExtensions::StopClips(SoundManager& soundManager, ClipList clips) {
    // The manager reads a null clip as all one-shots, so a null entry in the list would silence
    // the whole pool; an empty list stops nothing. Matching is by clip, so another pack's sound
    // using the same clip stops too.
    for (const SoundManager::Clip clip : clips) {
        soundManager.StopAllSounds(clip);
    }
}

void SoundManagerExtensions::StopAllSounds(SoundManager& soundManager, const AnySoundsPack& soundsPack) {
    for (const int key : soundsPack.Keys()) {
        StopClips(soundManager, soundsPack.ClipsOf(key));
    }
}

void SoundManagerExtensions::PlayTracks(SoundManager& soundManager, const BackgroundTracks& data, int track) {
    soundManager.PlayMusic(data.Soundtrack(), track);
    // The pick needs at least one clip. This runs even when the track index is refused, so the
    // ambience can change while the music does not.
    if (!data.Ambience().empty()) {
        soundManager.PlayAmbient(engine::Random::Pick(data.Ambience()));
    }
}

void SoundManagerExtensions::StopBackgroundTracks(SoundManager& soundManager) {
    soundManager.StopMusicOnAllTracks();
    soundManager.StopAmbient();
}

// The pack is held by pointer, so a stored PackSound must not outlive a pack of the scene's own.
void PlaySound(PackSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlayFlat(*manager, *sound.pack, sound.key);
    }
}

void PlaySound(PackSound sound, engine::Vec3 position, float volume) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlayAt(*manager, *sound.pack, sound.key, position, volume);
    }
}

void PlayLimitedSound(PackSound sound, float cooldown) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlayLimited(*manager, *sound.pack, sound.key, cooldown);
    }
}

std::shared_ptr<CustomizableSound> PlayCustomizableSound(PackSound sound) {
    SoundManager* manager = SoundManager::Instance();
    return manager ? SoundManagerExtensions::PlayCustomizable(*manager, *sound.pack, sound.key) : nullptr;
}

void StopAllSounds(PackSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::StopClips(*manager, sound.Clips());
    }
}

void StopAllSounds(const AnySoundsPack& pack) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::StopAllSounds(*manager, pack);
    }
}

void PlayBackgroundTracks(const BackgroundTracks& data, int track) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlayTracks(*manager, data, track);
    }
}

void StopBackgroundTracks() {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::StopBackgroundTracks(*manager);
    }
}

} // namespace lumbrook
