#pragma once

#include "engine/audio/output/voice.hpp"
#include "engine/core/ref.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

/// An OpenAL context, on a sound device or mixing into memory. There is one at a time, and it outlives its voices.
class Output : public Tracked {
public:
    /// None if there is no device.
    static std::unique_ptr<Output> OpenDevice();
    static std::unique_ptr<Output> OpenRecording();
    ~Output() override;

    /// False once the device has been unplugged.
    bool IsConnected() const;
    bool IsRecording() const { return _recording; }
    std::vector<std::int16_t> TakeRecording() { return std::move(_recorded); }
    /// Stops the thread that mixes for a device, or starts it again.
    void SetAsleep(bool asleep);
    /// Mixes the frame, if this is a recording.
    void EndFrame(float seconds);
    /// How far the device has played since `EndFrame`.
    double SecondsSinceFrame() const { return Clock() - _clockAtFrame; }

    /// The whole of a short clip, decoded on first use.
    unsigned BufferOf(const AudioClip& clip);
    /// Fades a voice out before it is deleted: cutting it off would click.
    void Retire(std::unique_ptr<Voice> voice);

private:
    struct Retired {
        std::unique_ptr<Voice> voice;
        double until;
    };

    Output(void* context, bool recording);
    double Clock() const;

    /// An `ALCcontext`, whose tag differs between versions of the library.
    void* _context;
    bool _recording;
    std::vector<std::int16_t> _recorded;
    double _recordedSeconds = 0;
    double _clockAtFrame = 0;
    std::map<const AudioClip*, unsigned> _buffers;
    std::vector<Retired> _retired;
};

} // namespace engine
