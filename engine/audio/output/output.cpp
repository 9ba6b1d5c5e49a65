/*
 * Owns the OpenAL device and context, together with the decoded clips and the voices that are
 * fading out. Both kinds of output start through StartContext; a device mixes by itself, while a
 * recording is rendered in EndFrame, frame by frame. The device's own clock decides when a retired
 * voice may go.
 */
#include "engine/audio/output/output.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/output/openal.hpp"

#include <cmath>

#include <sndfile.hh>

namespace engine {
namespace {

constexpr double RETIRING_SECONDS = 0.1;

// Takes over the device, and closes it if no context can be made.
ALCcontext* StartContext(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) {
        return nullptr;
    }
    // The attributes are pairs ended by a 0, so the caller's go in front.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, Audio::SAMPLE_RATE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Sources work out their own fading with distance.
    alDistanceModel(AL_NONE);
    return context;
}

ALCdevice* DeviceOf(void* context) {
    return alcGetContextsDevice(static_cast<ALCcontext*>(context));
}

} // namespace

std::unique_ptr<Output> Output::OpenDevice() {
    ALCcontext* context = StartContext(alcOpenDevice(nullptr), {});
    return std::unique_ptr<Output>(context ? new Output(context, false) : nullptr);
}

std::unique_ptr<Output> Output::OpenRecording() {
    ALCcontext* context = StartContext(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                                            ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
    return std::unique_ptr<Output>(context ? new Output(context, true) : nullptr);
}

Output::Output(void* context, bool recording) : _context(context), _recording(recording) {}

Output::~Output() {
    // The order matters: a buffer that a source still uses cannot be deleted, so voices go first,
    // and both need the context that is destroyed below. The device is looked up while the context
    // can still name it.
    _retired.clear();
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    ALCdevice* device = DeviceOf(_context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(device);
}

bool Output::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(DeviceOf(_context), ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void Output::SetAsleep(bool asleep) {
    if (!_recording) {
        (asleep ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(DeviceOf(_context));
    }
}

void Output::EndFrame(float seconds) {
    if (_recording) {
        _recordedSeconds += seconds;
        const std::size_t start = _recorded.size();
        // Rounding the running total keeps errors from adding up. At 144 frames a second one frame
        // is 306.25 samples per channel: after four the total is 1225, where rounding each would
        // give 1224.
        _recorded.resize(2 * static_cast<std::size_t>(std::llround(_recordedSeconds * Audio::SAMPLE_RATE)));
        alcRenderSamplesSOFT(DeviceOf(_context), _recorded.data() + start,
                             static_cast<ALCsizei>((_recorded.size() - start) / 2));
    }
    std::erase_if(_retired, [now = Clock()](const Retired& retired) { return retired.until <= now; });
    _clockAtFrame = Clock();
}

unsigned Output::BufferOf(const AudioClip& clip) {
    // A clip seen for the first time gets an entry of 0, which OpenAL does not give to a real
    // buffer.
    unsigned& buffer = _buffers[&clip];
    if (buffer == 0) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(clip.Samples()) * clip.Channels());
        // The samples start as zeros, so a read that comes up short leaves silence.
        SndfileHandle(clip.Path()).read(samples.data(), std::ssize(samples));
        alGenBuffers(1, &buffer);
        FillBuffer(buffer, samples, clip.Channels(), clip.SampleRate());
    }
    return buffer;
}

void Output::Retire(std::unique_ptr<Voice> voice) {
    voice->Mute();
    _retired.push_back({std::move(voice), Clock() + RETIRING_SECONDS});
}

double Output::Clock() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(DeviceOf(_context), ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

} // namespace engine
