/*
 * Runs the one benchmark named on the command line and prints its figures as lines of key and
 * value. The benchmarks hand their figures to `Report`, after boiling samples down with
 * `Percentile` or `Median`. The exit code is 0 after a run, 1 after an exception and 2 for wrong
 * usage.
 */
#include "tools/bench/benchmarks.hpp"

#include "app/program.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/heap.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace bench {
namespace {

struct Benchmark {
    std::string_view name;
    void (*run)();
};

constexpr Benchmark BENCHMARKS[] = {
    {"crowd", RunCrowd},     {"hub", RunHub},     {"population", RunPopulation}, {"claw", RunClaw},
    {"startup", RunStartup}, {"trips", RunTrips}, {"outage", RunOutage},
};

} // namespace

// Flushed at once, so that figures already reported survive a later crash.
void Report(std::string_view key, double value) {
    fmt::print("{} {:g}\n", key, value);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size()) * share));
}

double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

} // namespace bench

int main(int argc, char** argv) try {
    // Errors go to stderr, which leaves stdout to the figures.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Error) {
            fmt::print(stderr, "{}\n", message);
        }
    });
    for (const bench::Benchmark& benchmark : bench::BENCHMARKS) {
        if (argc == 2 && benchmark.name == argv[1]) {
            // Without it every benchmark would time an empty screen.
            app::CheckContent();
            engine::PrepareHeap();
            benchmark.run();
            return 0;
        }
    }
    fmt::print(stderr, "Usage: bench NAME, where NAME is one of:\n");
    for (const bench::Benchmark& benchmark : bench::BENCHMARKS) {
        fmt::print(stderr, "  {}\n", benchmark.name);
    }
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
