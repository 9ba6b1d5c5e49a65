/*
 * Plays one-shot sounds through a pool of sources, and music and ambience through fixed tracks,
 * with a level in decibels for each mixer group. A one-shot goes through PlayPooled, which moves a
 * source from the free list to the used one and starts it; OnUpdate or StopAllSounds later sends
 * it through ReturnToPool and Release, which wipes it for the next sound. The constructor builds
 * the tracks and fills the mixer table that the level calls look up.
 */
#include "game/foundation/sound/sound_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/sound/background_track.hpp"
#include "game/foundation/utils/engine_extensions.hpp"

#include <algorithm>
#include <stdexcept>

namespace lumbrook {

using namespace engine;

namespace {

/// The exposed level of a group: its name followed by "Volume".
std::string MixerParameter(MixerGroup group) {
    return fmt::format("{0}{1}", group, SoundManager::MIXER_PARAMETER_VOLUME);
}

Ref<SoundManager> instance;

float SwitchLevel(bool on) {
    return on ? SoundManager::SOUND_LEVEL_BASE : SoundManager::SOUND_LEVEL_MUTED;
}

// Turns a linear factor into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Factors above 1
// are held at 0 dB, and zero or less takes the muted level because its logarithm is not finite.
float LevelOf(float volume) {
    return volume > 0 ? 20 * std::log10(std::min(volume, 1.0f)) : SoundManager::SOUND_LEVEL_MUTED;
}

float RandomPitch() {
    return Random::Range(SoundManager::RANDOM_PITCH_MIN, SoundManager::RANDOM_PITCH_MAX);
}

SoundManager::Clip PickClip(ClipList clips) {
    return clips.empty() ? nullptr : Random::Pick(clips);
}

} // namespace

// The groups are declared before the track members in the class, so they are already built when
// AddTrack takes references to them here. Moving them below would break that.
SoundManager::SoundManager()
    : _musicSources{&AddTrack("Music", MixerGroup::Music), &AddTrack("MusicLayer", MixerGroup::Music)},
      _ambientSource(&AddTrack("Ambience", MixerGroup::Ambient)),
      _soundSourcePrefab(GetNode().AddChild("SoundSourcePrefab").Add<AudioSource>()) {
    _soundSourcePrefab.GetNode().SetActive(false);
    // Each enumerator gets an entry, so the at() lookups by group find one. A new enumerator also
    // needs a case in Group, which otherwise throws here.
    for (const int group : TableOf<MixerGroup>().Values()) {
        _mixer.emplace(MixerParameter(static_cast<MixerGroup>(group)), &Group(static_cast<MixerGroup>(group)));
    }
    if (!instance) {
        instance = this;
    }
}

SoundManager::~SoundManager() = default;

SoundManager* SoundManager::Instance() {
    return instance.Get();
}

void SoundManager::InitSoundLevels(bool sfxEnabled, bool musicEnabled) {
    ToggleSfxVolume(sfxEnabled);
    ToggleMusicVolume(musicEnabled);
}

void SoundManager::ToggleSfxVolume(bool on) {
    _sfxEnabled = on;
    // A fade that ran on would overrule the switch.
    _sfxFade.Renew();
    SetEffectLevels(SwitchLevel(on));
}

void SoundManager::ToggleMusicVolume(bool on) {
    _musicEnabled = on;
    SetMixerLevel(MixerGroup::Music, SwitchLevel(on));
}

// While the switch is off the request is dropped, not stored, so switching on later gives 0 dB.
void SoundManager::SetSFXMixerVolume(float volume) {
    if (_sfxEnabled) {
        SetMixerLevel(MixerGroup::SFX, LevelOf(volume));
    }
}

void SoundManager::SetMusicMixerVolume(float volume) {
    if (_musicEnabled) {
        SetMixerLevel(MixerGroup::Music, LevelOf(volume));
    }
}

void SoundManager::FadeOutSfx() {
    FadeSfx(SOUND_LEVEL_BASE, SOUND_LEVEL_MUTED);
}

void SoundManager::FadeInSfx() {
    FadeSfx(SOUND_LEVEL_MUTED, SOUND_LEVEL_BASE);
}

AudioGroup& SoundManager::Group(MixerGroup group) {
    switch (group) {
    case MixerGroup::Ambient: return _ambientMixerGroup;
    case MixerGroup::Master: return _masterMixerGroup;
    case MixerGroup::Music: return _musicMixerGroup;
    case MixerGroup::SFX: return _sfxMixerGroup;
    case MixerGroup::UI: return _uiMixerGroup;
    }
    throw std::invalid_argument(fmt::format("No mixer group {}", static_cast<int>(group)));
}

float SoundManager::MixerLevel(MixerGroup group) const {
    return _mixer.at(MixerParameter(group))->Decibels();
}

void SoundManager::SetMixerLevel(MixerGroup group, float decibels) {
    _mixer.at(MixerParameter(group))->SetDecibels(decibels);
}

void SoundManager::PlaySound(Clip clip, MixerGroup group) {
    PlayPooled(clip, 1, RandomPitch(), group);
}

void SoundManager::PlaySound(Clip clip, Vec3 worldPos, float volume, MixerGroup group) {
    AudioSource& source = PlayPooled(clip, volume, RandomPitch(), group);
    source.SetSpatial(true);
    source.GetNode().SetPosition(worldPos);
}

void SoundManager::PlayRandomSound(ClipList clips, Vec3 worldPos, float volume, MixerGroup group) {
    PlaySound(PickClip(clips), worldPos, volume, group);
}

void SoundManager::PlayLimitedSound(Clip clip, float cooldown, MixerGroup group) {
    if (!clip) {
        return;
    }
    // A name not seen before gets a ready time of 0, so its first call plays. With a cooldown of 2
    // at time 10 the entry becomes 12: a call at 11 is dropped, one at 12 plays. Clips that share
    // a name share the wait.
    double& readyAt = _soundCooldowns[clip->Name()];
    if (readyAt <= Time::Now()) {
        readyAt = Time::Now() + cooldown;
        PlaySound(clip, group);
    }
}

std::shared_ptr<CustomizableSound> SoundManager::PlayCustomizableSound(Clip clip, MixerGroup group) {
    AudioSource& source = PlayPooled(clip, 1, 1, group);
    std::shared_ptr<CustomizableSound> sound(new CustomizableSound(source));
    _customizableSounds.insert_or_assign(&source, sound);
    return sound;
}

std::shared_ptr<CustomizableSound> SoundManager::PlayRandomCustomizableSound(ClipList clips, MixerGroup group) {
    return PlayCustomizableSound(PickClip(clips), group);
}

void SoundManager::StopAllSounds(Clip clip) {
    ReturnToPool([clip](const AudioSource& source) { return !clip || source.Clip() == clip; });
}

void SoundManager::PlayMusic(Clip clip, int track) {
    if (BackgroundTrack* music = MusicTrack(track)) {
        music->Play(clip);
    }
}

void SoundManager::PlayMusicAndSyncToTrack(Clip clip, int track, int trackForSync) {
    BackgroundTrack* music = MusicTrack(track);
    if (!music) {
        return;
    }
    music->Play(clip);
    // A track is not synced to itself, and a missing leader is logged while the new clip plays on
    // unsynced.
    if (const BackgroundTrack* leader = track != trackForSync ? MusicTrack(trackForSync) : nullptr) {
        AudioSourceExtensions::SetTimeSamples(music->Source(), leader->Source().TimeSamples());
    }
}

int SoundManager::GetMusicTimeSamples(int track) const {
    const BackgroundTrack* music = MusicTrack(track);
    return music ? music->Source().TimeSamples() : 0;
}

void SoundManager::SetMusicVolume(float volume, int track) {
    if (const BackgroundTrack* music = MusicTrack(track)) {
        music->Source().SetVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

void SoundManager::StopMusic(int track) {
    if (BackgroundTrack* music = MusicTrack(track)) {
        music->Stop();
    }
}

void SoundManager::StopMusicOnAllTracks() {
    for (BackgroundTrack* music : _musicSources) {
        music->Stop();
    }
}

void SoundManager::PlayAmbient(Clip clip) {
    _ambientSource->Play(clip);
}

void SoundManager::StopAmbient() {
    _ambientSource->Stop();
}

void SoundManager::OnUpdate() {
    ReturnToPool([](const AudioSource& source) { return !source.IsPlaying(); });
}

void SoundManager::SetEffectLevels(float decibels) {
    for (const MixerGroup group : {MixerGroup::SFX, MixerGroup::UI, MixerGroup::Ambient}) {
        SetMixerLevel(group, decibels);
    }
}

// Both ends are fixed, so a fade out starts at 0 dB even if the groups were lower. The earlier
// fade is ended first, or two would write the same groups. With effects off nothing starts and the
// groups stay muted.
void SoundManager::FadeSfx(float from, float to) {
    if (_sfxEnabled) {
        _sfxFade.Renew();
        tween::Value(_sfxFade, from, to, SFX_FADE_TIME, [this](float decibels) { SetEffectLevels(decibels); });
    }
}

BackgroundTrack& SoundManager::AddTrack(std::string_view name, MixerGroup group) {
    return GetNode().AddChild(name).Add<BackgroundTrack>(Group(group));
}

BackgroundTrack* SoundManager::MusicTrack(int track) const {
    // With the two tracks made in the constructor, 0 and 1 pass, while -1 and 2 give null.
    if (track < 0 || track >= std::ssize(_musicSources)) {
        Log::Write(LogLevel::Error, MUSIC_SOURCE_ERROR_MESSAGE);
        return nullptr;
    }
    return _musicSources[static_cast<std::size_t>(track)];
}

AudioSource& SoundManager::PlayPooled(Clip clip, float volume, float pitch, MixerGroup group) {
    // The pool grows by one source whenever all are busy and does not shrink. The prefab's
    // settings are copied once, here, so later changes to it miss the sources already made.
    if (_freeSources.empty()) {
        AudioSource& made = GetNode().AddChild("Sound").Add<AudioSource>();
        made.SetVolume(_soundSourcePrefab.Volume());
        made.SetPitch(_soundSourcePrefab.Pitch());
        made.SetLooping(_soundSourcePrefab.IsLooping());
        made.SetGroup(_soundSourcePrefab.Group());
        made.SetSpatial(_soundSourcePrefab.IsSpatial());
        _freeSources.push_back(&made);
    }
    AudioSource& source = *_freeSources.back();
    _freeSources.pop_back();
    source.GetNode().SetActive(true);
    _usedSources.push_back(&source);
    // Setting the clip also rewinds the source.
    source.SetClip(clip);
    if (AudioGroup* output = &Group(group); source.Group() != output) {
        source.SetGroup(output);
    }
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
    return source;
}

void SoundManager::ReturnToPool(const std::function<bool(const AudioSource&)>& isDone) {
    // The predicate runs once per source, so each finished one is released once. Release must
    // leave _usedSources alone, since the erase is still walking it.
    std::erase_if(_usedSources, [&](AudioSource* source) {
        const bool done = isDone(*source);
        if (done) {
            Release(*source);
        }
        return done;
    });
}

void SoundManager::Release(AudioSource& source) {
    // The handle is cleared before the source goes back, or its holder could still act on a source
    // that plays another sound.
    if (const auto handle = _customizableSounds.find(&source); handle != _customizableSounds.end()) {
        handle->second->Clear();
        _customizableSounds.erase(handle);
    }
    // The clip must be read before it is set to null below. An expired cooldown means the same as
    // no entry, so dropping it only keeps the map small; one still running stays, as when a 1
    // second clip has a 5 second cooldown.
    if (const Clip clip = source.Clip()) {
        const auto cooldown = _soundCooldowns.find(clip->Name());
        if (cooldown != _soundCooldowns.end() && cooldown->second <= Time::Now()) {
            _soundCooldowns.erase(cooldown);
        }
    }
    source.SetClip(nullptr);
    source.SetSpatial(false);
    source.SetLooping(false);
    source.GetNode().SetActive(false);
    source.GetNode().SetLocalPosition({0, 0, 0});
    _freeSources.push_back(&source);
}

} // namespace lumbrook
