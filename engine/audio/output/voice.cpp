#include "engine/audio/output/voice.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/output/openal.hpp"
#include "engine/audio/output/output.hpp"

#include <cmath>
#include <utility>

#include <sndfile.hh>

namespace engine {
namespace {

constexpr float STREAMED_ABOVE_SECONDS = 5;
/// Together about a second and a half: the longest frame that a stream gets through without a gap.
constexpr int QUEUED_BUFFERS = 16;
constexpr int BUFFER_SAMPLES = 4096;

constexpr float HIGHEST_GAIN = 8;
/// The library shares a mono source out over both speakers; this brings it back to the level of a stereo one.
constexpr float MONO_GAIN = 1.68f;
/// In radians; the speakers stand at about this angle.
constexpr float WIDEST_PAN = 0.52f;

} // namespace

Voice::Voice(Output& output, const AudioClip& clip, int position, const VoiceSettings& settings)
    : _clip(clip), _source(CreateSource()) {
    if (!IsAudible()) {
        return;
    }
    alSourcef(_source, AL_MAX_GAIN, HIGHEST_GAIN);
    int offset = position;
    if (clip.Length() > STREAMED_ABOVE_SECONDS) {
        _stream = std::make_unique<SndfileHandle>(clip.Path());
        _stream->seek(position, SEEK_SET);
        _queueStart = std::exchange(offset, 0);
        FillQueue(settings.looping);
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(output.BufferOf(clip)));
    }
    // A position may have been copied from another voice, which the device has carried on since it was read.
    if (position > 0) {
        offset += static_cast<int>(std::lround(output.SecondsSinceFrame() * clip.SampleRate() * settings.pitch));
    }
    alSourcei(_source, AL_SAMPLE_OFFSET, std::min(offset, clip.Samples() - 1));
    Apply(settings);
}

Voice::~Voice() {
    if (IsAudible()) {
        DeleteSource(_source);
    }
}

void Voice::Update(const VoiceSettings& settings) {
    if (!IsAudible()) {
        return;
    }
    if (_stream) {
        _queueStart = (_queueStart + DeletePlayedBuffers(_source)) % _clip.Samples();
        FillQueue(settings.looping);
    }
    Apply(settings);
}

void Voice::Mute() {
    alSourcef(_source, AL_GAIN, 0);
}

int Voice::Position() const {
    return (_queueStart + SourceProperty(_source, AL_SAMPLE_OFFSET)) % _clip.Samples();
}

bool Voice::HasEnded() const {
    return SourceProperty(_source, AL_SOURCE_STATE) == AL_STOPPED && (!_stream || _streamEnded);
}

void Voice::Apply(const VoiceSettings& settings) {
    const float angle = settings.pan * WIDEST_PAN;
    alSourcef(_source, AL_GAIN, settings.gain * (_clip.Channels() == 1 ? MONO_GAIN : 1));
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(_source, AL_LOOPING, settings.looping && !_stream);
    if (settings.paused) {
        alSourcePause(_source);
    } else if (SourceProperty(_source, AL_SOURCE_STATE) != AL_PLAYING && !HasEnded()) {
        alSourcePlay(_source);
    }
}

void Voice::FillQueue(bool looping) {
    std::int16_t samples[2 * BUFFER_SAMPLES];
    while (SourceProperty(_source, AL_BUFFERS_QUEUED) < QUEUED_BUFFERS) {
        sf_count_t count = _stream->readf(samples, BUFFER_SAMPLES);
        if (count <= 0 && looping) {
            _stream->seek(0, SEEK_SET);
            count = _stream->readf(samples, BUFFER_SAMPLES);
        }
        _streamEnded = count <= 0;
        if (_streamEnded) {
            return;
        }
        QueueSamples(_source, {samples, static_cast<std::size_t>(count * _clip.Channels())}, _clip.Channels(),
                     _clip.SampleRate());
    }
}

} // namespace engine
