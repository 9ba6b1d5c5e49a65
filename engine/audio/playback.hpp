#pragma once

#include "engine/audio/audio_group.hpp"

#include <memory>

namespace engine {

class AudioClip;
class Output;
class Voice;

/// Where one clip has got to. It keeps time by itself, and has a voice only while there is an output to hear it.
/// Changes reach the voice at the end of the frame, so a sound can be set up in any order after `Play`.
class Playback : public Tracked {
public:
    float volume = 1;
    float pitch = 1;
    bool looping = false;
    /// From -1 (left) to 1.
    float pan = 0;
    float distanceGain = 1;
    Ref<AudioGroup> group;

    Playback();
    ~Playback() override;

    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip);
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    int Position() const { return static_cast<int>(_position); }
    void Seek(int samples);

    // The frame loop's side.
    void Sound(Output& output, float listenerVolume, bool paused);
    /// Follows the voice if a device is playing it, and otherwise counts `seconds`.
    void Advance(float seconds, bool followVoice);
    void DropVoice();

private:
    float UsablePitch() const;

    const AudioClip* _clip = nullptr;
    std::unique_ptr<Voice> _voice;
    /// In samples of the clip.
    double _position = 0;
    bool _playing = false;
};

} // namespace engine
