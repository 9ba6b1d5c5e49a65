#pragma once

#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"

// Sounds by key. `SoundManagerExtensions` plays a key from a given pack on a given sound manager; the free functions
// below it are the short form, `PlaySound(UISounds::Click)`, which takes the key's own pack and the running manager
// and does nothing without one.

namespace lumbrook {

/// The key's clip is picked at random from the pack, and played in the pack's mixer group.
struct SoundManagerExtensions {
    template <SoundKey T>
    static void PlaySound(SoundManager& soundManager, T sound, const SoundsPackDataBase<T>& soundsPack) {
        PlayFlat(soundManager, soundsPack, static_cast<int>(sound));
    }
    /// In the world, at `position`.
    template <SoundKey T>
    static void PlaySound(SoundManager& soundManager, T sound, const SoundsPackDataBase<T>& soundsPack,
                          engine::Vec3 position, float volume) {
        PlayAt(soundManager, soundsPack, static_cast<int>(sound), position, volume);
    }
    /// Not again until `cooldown` seconds after the same clip last started.
    template <SoundKey T>
    static void PlayLimitedSound(SoundManager& soundManager, T sound, const SoundsPackDataBase<T>& soundsPack,
                                 float cooldown) {
        PlayLimited(soundManager, soundsPack, static_cast<int>(sound), cooldown);
    }
    /// None if the pack lacks the sound.
    template <SoundKey T>
    static std::shared_ptr<CustomizableSound> PlayCustomizableSound(SoundManager& soundManager, T sound,
                                                                    const SoundsPackDataBase<T>& soundsPack) {
        return PlayCustomizable(soundManager, soundsPack, static_cast<int>(sound));
    }
    /// Every one-shot playing one of the sound's clips.
    template <SoundKey T>
    static void StopAllSounds(SoundManager& soundManager, T sound, const SoundsPackDataBase<T>& soundsPack) {
        StopClips(soundManager, soundsPack.Clips(sound));
    }
    static void StopAllSounds(SoundManager& soundManager, const AnySoundsPack& soundsPack);

    /// Without ambience clips, the ambience that is playing goes on.
    template <class T>
    static void PlayBackgroundTracks(SoundManager& soundManager, const SoundtrackDataBase<T>& data, int track) {
        PlayTracks(soundManager, data, track);
    }
    static void StopBackgroundTracks(SoundManager& soundManager);

    static void PlayFlat(SoundManager& soundManager, const AnySoundsPack& pack, int sound);
    static void PlayAt(SoundManager& soundManager, const AnySoundsPack& pack, int sound, engine::Vec3 position,
                       float volume);
    static void PlayLimited(SoundManager& soundManager, const AnySoundsPack& pack, int sound, float cooldown);
    static std::shared_ptr<CustomizableSound> PlayCustomizable(SoundManager& soundManager, const AnySoundsPack& pack,
                                                               int sound);
    static void StopClips(SoundManager& soundManager, ClipList clips);
    static void PlayTracks(SoundManager& soundManager, const BackgroundTracks& data, int track);
};

/// A member of any pack's enumeration. It converts implicitly, and can be stored.
struct PackSound {
    template <SoundKey T>
    PackSound(T sound) : pack(&SoundsPackDataBase<T>::Get()), key(static_cast<int>(sound)) {}
    /// From a pack of the scene's own.
    template <SoundKey T>
    PackSound(T sound, const SoundsPackDataBase<T>& soundsPack) : pack(&soundsPack), key(static_cast<int>(sound)) {}

    ClipList Clips() const { return pack->ClipsOf(key); }

    const AnySoundsPack* pack;
    int key;
};

void PlaySound(PackSound sound);
/// From a pack of the scene's own.
template <SoundKey T>
void PlaySound(T sound, const SoundsPackDataBase<T>& soundsPack) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlaySound(*manager, sound, soundsPack);
    }
}
void PlaySound(PackSound sound, engine::Vec3 position, float volume = 1);
template <SoundKey T>
void PlaySound(T sound, const SoundsPackDataBase<T>& soundsPack, engine::Vec3 position, float volume = 1) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlaySound(*manager, sound, soundsPack, position, volume);
    }
}
void PlayLimitedSound(PackSound sound, float cooldown);
template <SoundKey T>
void PlayLimitedSound(T sound, const SoundsPackDataBase<T>& soundsPack, float cooldown) {
    if (SoundManager* manager = SoundManager::Instance()) {
        SoundManagerExtensions::PlayLimitedSound(*manager, sound, soundsPack, cooldown);
    }
}
/// None without a sound manager, or for a sound that the pack lacks.
std::shared_ptr<CustomizableSound> PlayCustomizableSound(PackSound sound);
template <SoundKey T>
std::shared_ptr<CustomizableSound> PlayCustomizableSound(T sound, const SoundsPackDataBase<T>& soundsPack) {
    SoundManager* manager = SoundManager::Instance();
    return manager ? SoundManagerExtensions::PlayCustomizableSound(*manager, sound, soundsPack) : nullptr;
}
void StopAllSounds(PackSound sound);
/// `StopAllSounds(CharacterSoundsPackData::Get())`.
void StopAllSounds(const AnySoundsPack& pack);

/// Without ambience clips, the ambience that is playing goes on.
void PlayBackgroundTracks(const BackgroundTracks& data, int track = 0);
void StopBackgroundTracks();

} // namespace lumbrook
