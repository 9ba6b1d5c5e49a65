#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/storage/record.hpp"

#include <string>
#include <vector>

namespace quillora::subscription {

ENGINE_ENUM(SubscriptionSound, ButtonClick, Cheer, Wrong);

/// One of the club's sounds: a baked clip and how loud it plays.
struct SoundSO {
    SubscriptionSound sound = SubscriptionSound::ButtonClick;
    /// The clip's name among the baked sounds.
    std::string audioClip;
    float volume = 0.5F;

    ENGINE_RECORD(sound, audioClip, volume)

    /// Once, whatever the switches say.
    void Play() const;
};

/// The club's sounds, as the content lists them.
struct SubscriptionSoundsList {
    std::vector<SoundSO> sounds;

    ENGINE_RECORD(sounds)

    /// The first entry of that type; none if the list has no such sound.
    const SoundSO* GetSound(SubscriptionSound type) const;
};

/// The club's own few sounds, apart from the game's sound service. They follow the Sounds switch.
class SubscriptionSoundManager {
public:
    /// The content that lists the sounds.
    static constexpr std::string_view SOUND_LIST_RESOURCE_PATH = "SubscriptionSoundsList";

    static void AutoInit();
    static void PlaySound(SubscriptionSound sound);
    /// Nothing while the Sounds switch is off or the listener is paused, or without a sound.
    static void PlaySound(const SoundSO* soundSO);

private:
    static inline SubscriptionSoundsList soundList;
};

} // namespace quillora::subscription
