#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/time.hpp"

namespace test {

/// What came out of the mixer.
struct Heard {
    /// Interleaved stereo.
    std::vector<std::int16_t> samples;

    /// Of the left (0) or right (1) channel, where 1 is full scale.
    float Peak(int channel = 0) const;
};

/// Steps whole frames and records them.
Heard Listen(engine::Seconds duration);

} // namespace test
