/*
 * Streams samples that the caller has decoded through one OpenAL source, made on demand for the
 * current output.
 */
#include "engine/audio/direct_audio.hpp"

#include "engine/audio/output/mixer.hpp"
#include "engine/audio/output/openal.hpp"

namespace engine {

void DirectAudio::Queue(std::span<const std::int16_t> stereo, int sampleRate) {
    if (!Mixer::Get().output) {
        return;
    }
    if (!_output) {
        _output = Mixer::Get().output.get();
        _source = CreateSource();
        // A mute set before the source existed was only remembered.
        SetMuted(_muted);
    }
    DeletePlayedBuffers(_source);
    QueueSamples(_source, stereo, 2, sampleRate);
    // A source that has run dry stops, and queueing more does not restart it.
    if (SourceProperty(_source, AL_SOURCE_STATE) != AL_PLAYING) {
        alSourcePlay(_source);
    }
}

void DirectAudio::SetMuted(bool muted) {
    _muted = muted;
    if (_output) {
        alSourcef(_source, AL_GAIN, muted ? 0 : 1);
    }
}

void DirectAudio::Clear() {
    if (_output) {
        DeleteSource(_source);
    }
    _output = nullptr;
}

} // namespace engine
