#pragma once

#include <cstdint>
#include <span>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

/// `samples` are interleaved if there are two channels.
inline void FillBuffer(ALuint buffer, std::span<const std::int16_t> samples, int channels, int sampleRate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

inline int SourceProperty(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// A source that plays at the listener. 0 if the library has no more.
inline ALuint CreateSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return source;
}

/// Deletes the queued buffers that have been played, and returns how many samples of one channel they held.
inline int DeletePlayedBuffers(ALuint source) {
    int samples = 0;
    for (int count = SourceProperty(source, AL_BUFFERS_PROCESSED); count > 0; --count) {
        ALuint buffer = 0;
        ALint bytes = 0;
        ALint channels = 1;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alGetBufferi(buffer, AL_SIZE, &bytes);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alDeleteBuffers(1, &buffer);
        samples += bytes / channels / 2;
    }
    return samples;
}

inline void QueueSamples(ALuint source, std::span<const std::int16_t> samples, int channels, int sampleRate) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    FillBuffer(buffer, samples, channels, sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

/// Also deletes the buffers that were queued on it.
inline void DeleteSource(ALuint source) {
    alSourceStop(source);
    DeletePlayedBuffers(source);
    alDeleteSources(1, &source);
}

} // namespace engine
