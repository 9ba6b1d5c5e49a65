#include "tools/bench/benchmarks.hpp"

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
    {"crowd", RunCrowd},
};

} // namespace

void Report(std::string_view key, double value) {
    fmt::print("{} {:g}\n", key, value);
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

} // namespace bench

int main(int argc, char** argv) try {
    for (const bench::Benchmark& benchmark : bench::BENCHMARKS) {
        if (argc == 2 && benchmark.name == argv[1]) {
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
