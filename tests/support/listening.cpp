/*
 * Records the mixer's output while frames are stepped, and measures its peak.
 */
#include "tests/support/listening.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "tests/support/frames.hpp"

namespace test {

float Heard::Peak(int channel) const {
    int peak = 0;
    // Left and right alternate, so steps of two stay within one channel.
    for (std::size_t i = channel; i < samples.size(); i += 2) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    // A sample of -32768 gives exactly 1, and no samples give 0.
    return static_cast<float>(peak) / 32768;
}

Heard Listen(engine::Seconds duration) {
    EXPECT_TRUE(engine::Audio::StartRecording());
    StepSeconds(duration);
    return {engine::Audio::StopRecording()};
}

} // namespace test
