#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// What a stretch of a video decodes to. Times are seconds since the start, and run on through every loop.
struct DecodedVideo {
    struct Picture {
        double time = 0;
        /// Red, green, blue and alpha, rows from the top.
        std::vector<std::uint8_t> pixels;
    };
    struct Sound {
        double time = 0;
        /// Interleaved, at `Audio::SAMPLE_RATE`.
        std::vector<std::int16_t> stereo;
    };

    Vec2i size{0, 0};
    std::deque<Picture> pictures;
    std::deque<Sound> sounds;
    /// When the last picture so far ends.
    double reached = 0;
    bool hasEnded = false;
    /// Empty unless decoding has failed for good.
    std::string error;
};

/// Reads one video file or http(s) address, and nothing that it refers to. Its calls block: use it on one background
/// thread at a time.
class VideoDecoder {
public:
    explicit VideoDecoder(std::string url);
    ~VideoDecoder();

    /// Decodes the next pictures with their sound. The first call opens the video.
    DecodedVideo Decode(std::size_t pictureCount, bool loops);
    /// Makes a blocked call give up. Any thread may call it.
    void Cancel() { _isCancelled = true; }

private:
    struct Source;

    std::string _url;
    std::atomic<bool> _isCancelled = false;
    std::unique_ptr<Source> _source;
};

} // namespace engine
