#pragma once

#include "engine/audio/audio_group.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/sound/customizable_sound.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSource;
}

namespace lumbrook {

class BackgroundTrack;

/// The game's sound service: mixer groups, a pool of one-shot sources, the music tracks and the ambience. It lives on
/// the persistent carrier. Most callers want the keyed forms of "sound_manager_extensions.hpp".
class SoundManager final : public engine::Component {
public:
    static constexpr engine::Seconds MUSIC_FADE_DURATION = 0.5f;
    static constexpr float RANDOM_PITCH_MIN = 0.95f;
    static constexpr float RANDOM_PITCH_MAX = 1.05f;
    static constexpr float SOUND_LEVEL_MUTED = -80;
    static constexpr float SOUND_LEVEL_BASE = 0;
    static constexpr engine::Seconds SFX_FADE_TIME = 1;
    static constexpr const char* MUSIC_SOURCE_ERROR_MESSAGE = "Music source for provided track does not exist!";
    static constexpr const char* MIXER_PARAMETER_VOLUME = "Volume";

    using Clip = const engine::AudioClip*;

    SoundManager();
    ~SoundManager() override;

    /// The first one made, or none.
    static SoundManager* Instance();

    void InitSoundLevels(bool sfxEnabled, bool musicEnabled);
    /// Switches effects, interface sounds and ambience.
    void ToggleSfxVolume(bool on);
    void ToggleMusicVolume(bool on);
    /// Ducks the SFX group alone, by a factor from 0 to 1. This and the next three respect their switch.
    void SetSFXMixerVolume(float volume);
    void SetMusicMixerVolume(float volume);
    void FadeOutSfx();
    void FadeInSfx();
    /// In decibels.
    float MixerLevel(MixerGroup group) const;

    void PlaySound(Clip clip, MixerGroup group);
    void PlaySound(Clip clip, engine::Vec3 worldPos, float volume, MixerGroup group);
    void PlayRandomSound(ClipList clips, engine::Vec3 worldPos, float volume, MixerGroup group);
    /// Silent until `cooldown` seconds of game time after a clip of this name last started this way.
    void PlayLimitedSound(Clip clip, float cooldown, MixerGroup group);
    /// At pitch 1, through a handle that the caller may keep.
    std::shared_ptr<CustomizableSound> PlayCustomizableSound(Clip clip, MixerGroup group);
    std::shared_ptr<CustomizableSound> PlayRandomCustomizableSound(ClipList clips, MixerGroup group);
    /// Stops the one-shots of a clip, or all of them. Music and ambience go on.
    void StopAllSounds(Clip clip = nullptr);

    void PlayMusic(Clip clip, int track);
    void PlayMusicAndSyncToTrack(Clip clip, int track, int trackForSync);
    int GetMusicTimeSamples(int track) const;
    /// Lasts until the track's next clip comes in.
    void SetMusicVolume(float volume, int track);
    void StopMusic(int track);
    void StopMusicOnAllTracks();
    void PlayAmbient(Clip clip);
    void StopAmbient();

    void OnUpdate() override;

private:
    engine::AudioGroup& Group(MixerGroup group);
    /// Writes the exposed level of the group, in decibels.
    void SetMixerLevel(MixerGroup group, float decibels);
    void SetEffectLevels(float decibels);
    void FadeSfx(float from, float to);
    BackgroundTrack& AddTrack(std::string_view name, MixerGroup group);
    /// None, with an error in the log, for a track that does not exist.
    BackgroundTrack* MusicTrack(int track) const;
    engine::AudioSource& PlayPooled(Clip clip, float volume, float pitch, MixerGroup group);
    void ReturnToPool(const std::function<bool(const engine::AudioSource&)>& isDone);
    void Release(engine::AudioSource& source);

    /// The output of each `MixerGroup`.
    engine::AudioGroup _masterMixerGroup;
    engine::AudioGroup _musicMixerGroup;
    engine::AudioGroup _ambientMixerGroup;
    engine::AudioGroup _sfxMixerGroup;
    engine::AudioGroup _uiMixerGroup;
    /// The groups' exposed levels by parameter name.
    std::unordered_map<std::string, engine::AudioGroup*> _mixer;
    std::vector<BackgroundTrack*> _musicSources;
    BackgroundTrack* _ambientSource;
    /// Inactive; every pooled source starts as a copy of its settings.
    engine::AudioSource& _soundSourcePrefab;
    bool _sfxEnabled = true;
    bool _musicEnabled = true;
    /// Owns the running fade of the effect groups.
    engine::Lifetime _sfxFade;
    /// Handed out and not yet taken back, in the order they were handed out.
    std::vector<engine::AudioSource*> _usedSources;
    /// The handle of each pooled source played as a customizable sound, while the source is in use.
    std::unordered_map<const engine::AudioSource*, std::shared_ptr<CustomizableSound>> _customizableSounds;
    std::vector<engine::AudioSource*> _freeSources;
    /// For each clip name, the game time before which it may not play again.
    std::unordered_map<std::string, double> _soundCooldowns;
};

} // namespace lumbrook
