#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

/// Prints one `key value` line.
void Report(std::string_view key, double value);
/// Unlike a mean, it ignores the frames in which another program took the processor.
double Median(std::vector<double> samples);

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Animating and drawing many rigs, against drawing the same triangles from a ready buffer.
void RunCrowd();

} // namespace bench
