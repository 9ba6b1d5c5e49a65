#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

/// Prints one `key value` line.
void Report(std::string_view key, double value);
/// The sample that a `share` of the others stay below.
double Percentile(std::vector<double> samples, double share);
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
/// A complete Beach with 50 live characters, during a party.
void RunHub();
/// The logic's cost at the Beach with more and more characters.
void RunPopulation();
/// A full claw machine, during grabs.
void RunClaw();
/// The time from the start of the process to the first picture, and that of each scene's load and first picture.
void RunStartup();
/// The memory in use over many round trips of hub, claw machine and map.
void RunTrips();
/// Frame time and memory, minute by minute, while the analytics service is down and a component throws every frame.
void RunOutage();

} // namespace bench
