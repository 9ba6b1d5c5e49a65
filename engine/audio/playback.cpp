/*
 * Keeps a clip's position in samples and lends it to a voice while one exists. Sound pushes the
 * current settings into the voice, creating it at the stored position if needed; Advance then
 * reads the position back from the voice or counts it from elapsed time. Stopping and seeking drop
 * the voice, so the next Sound starts a new one.
 */
#include "engine/audio/playback.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/output/mixer.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 4;

} // namespace

Playback::Playback() = default;

Playback::~Playback() {
    DropVoice();
}

void Playback::SetClip(const AudioClip* clip) {
    Stop();
    _clip = clip;
}

void Playback::Play() {
    if (_playing) {
        Stop();
    }
    // A null or empty clip leaves it not playing: Sound and Advance dereference the clip
    // unchecked, and fmod by zero samples would give NaN.
    _playing = _clip != nullptr && _clip->Samples() > 0;
    // Stop leaves the entry in the mixer's list, so a replay must not add a second one.
    if (_playing && std::ranges::count(Mixer::Get().playing, this) == 0) {
        Mixer::Get().playing.emplace_back(this);
    }
}

void Playback::Stop() {
    DropVoice();
    _playing = false;
    _position = 0;
}

void Playback::Seek(int samples) {
    DropVoice();
    // A clip of no samples has only the one position.
    const int length = _clip ? _clip->Samples() : 0;
    // A negative remainder becomes 0 instead of wrapping: with 100 samples, 250 gives 50 and -30
    // gives 0.
    _position = length > 0 ? std::max(samples % length, 0) : 0;
}

void Playback::Sound(Output& output, float listenerVolume, bool paused) {
    const VoiceSettings settings{.gain = std::max(volume, 0.0f) * distanceGain * (group ? group->Gain() : 1) *
                                         listenerVolume,
                                 .pitch = UsablePitch(),
                                 .pan = pan,
                                 .looping = looping,
                                 .paused = paused};
    if (_voice) {
        _voice->Update(settings);
    } else {
        _voice = std::make_unique<Voice>(output, *_clip, Position(), settings);
    }
}

void Playback::Advance(float seconds, bool followVoice) {
    if (followVoice && _voice && _voice->IsAudible()) {
        _position = _voice->Position();
        if (_voice->HasEnded()) {
            Stop();
        }
        return;
    }
    // At 44100 Hz and pitch 2, half a second adds 44100 samples.
    _position += static_cast<double>(seconds) * _clip->SampleRate() * UsablePitch();
    if (looping) {
        _position = std::fmod(_position, _clip->Samples());
    } else if (_position >= _clip->Samples()) {
        Stop();
    }
}

void Playback::DropVoice() {
    if (_voice) {
        Mixer::Get().output->Retire(std::move(_voice));
    }
}

float Playback::UsablePitch() const {
    return std::clamp(pitch, LOWEST_PITCH, HIGHEST_PITCH);
}

} // namespace engine
