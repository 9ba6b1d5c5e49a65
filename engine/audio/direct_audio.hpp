#pragma once

#include "engine/core/ref.hpp"

#include <cstdint>
#include <span>

namespace engine {

class Output;

/// Sound that its owner decodes, such as a video's. It goes straight to the output, past the groups and the listener's
/// volume and pause. Without an output it is thrown away.
class DirectAudio {
public:
    DirectAudio() = default;
    DirectAudio(const DirectAudio&) = delete;
    DirectAudio& operator=(const DirectAudio&) = delete;
    ~DirectAudio() { Clear(); }

    /// Plays interleaved stereo after what is already queued. Stay a few frames ahead, or there will be gaps.
    void Queue(std::span<const std::int16_t> stereo, int sampleRate);
    void SetMuted(bool muted);
    /// Drops what is queued.
    void Clear();

private:
    /// The source means something only while this output lives.
    Ref<Output> _output;
    unsigned _source = 0;
    bool _muted = false;
};

} // namespace engine
