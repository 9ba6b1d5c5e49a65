#pragma once

#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"

// Sounds by key: `PlaySound(UISounds::Click)`. The key's type picks the pack, and the pack the mixer group. Without a
// `SoundManager` these do nothing.

namespace lumbrook {

/// A member of any pack's enumeration. It converts implicitly, and can be stored.
struct PackSound {
    template <SoundKey T>
    PackSound(T sound) : pack(&SoundsPackDataBase<T>::Get()), key(static_cast<int>(sound)) {}

    ClipList Clips() const { return pack->ClipsOf(key); }
    MixerGroup Group() const { return pack->Group(); }

    const SoundsPack* pack;
    int key;
};

void PlaySound(PackSound sound);
void PlaySound(PackSound sound, engine::Vec3 position, float volume = 1);
void PlayLimitedSound(PackSound sound, float cooldown);
CustomizableSound PlayCustomizableSound(PackSound sound);
void StopAllSounds(PackSound sound);
/// `StopAllSounds(CharacterSoundsPackData::Get())`.
void StopAllSounds(const SoundsPack& pack);

/// Without ambience clips, the ambience that is playing goes on.
void PlayBackgroundTracks(const BackgroundTracks& data, int track = 0);
void StopBackgroundTracks();

} // namespace lumbrook
