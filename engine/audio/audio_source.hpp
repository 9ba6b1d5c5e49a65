#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_group.hpp"
#include "engine/audio/playback.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays one clip at a time, flat or from its node's place. It stops when the node is deactivated.
class AudioSource final : public Component {
public:
    explicit AudioSource(const AudioClip* clip = nullptr);

    const AudioClip* Clip() const { return _playback.Clip(); }
    /// Stops the source and rewinds it.
    void SetClip(const AudioClip* clip) { _playback.SetClip(clip); }

    /// Starts over if it is playing; otherwise starts at `TimeSamples`. Does nothing without a clip.
    void Play() { _playback.Play(); }
    void Stop() { _playback.Stop(); }
    bool IsPlaying() const { return _playback.IsPlaying(); }

    /// The play position in samples of the clip.
    int TimeSamples() const { return _playback.Position(); }
    /// Seeks to `samples` modulo the clip's length, so a loop can be set in step with a longer one.
    void SetTimeSamples(int samples) { _playback.Seek(samples); }

    /// A factor, which may exceed 1.
    float Volume() const { return _playback.volume; }
    void SetVolume(float volume) { _playback.volume = volume; }
    /// A factor on speed and pitch together.
    float Pitch() const { return _playback.pitch; }
    void SetPitch(float pitch) { _playback.pitch = pitch; }
    bool IsLooping() const { return _playback.looping; }
    void SetLooping(bool looping) { _playback.looping = looping; }
    AudioGroup* Group() const { return _playback.group.Get(); }
    void SetGroup(AudioGroup* group) { _playback.group = group; }

    /// A spatial source is heard from the side of the screen on which the main camera shows its node, and fades as
    /// it leaves the view. Only mono clips can be placed.
    void SetSpatial(bool spatial);
    bool IsSpatial() const { return _spatial; }

    void OnLateUpdate() override;
    void OnDeactivate() override;

private:
    void Place();

    Playback _playback;
    bool _spatial = false;
};

} // namespace engine
