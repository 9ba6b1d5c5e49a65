/*
 * Reads clocks, `/proc/self` and malloc's own statistics for the benchmarks, each gauge on demand.
 * Outside address sanitizer builds it also replaces the global `new` and `delete`, so that each
 * thread counts its own allocations. Callers take a reading before and after some work and
 * subtract.
 */
#include "tools/bench/gauges.hpp"

#include "engine/core/strings.hpp"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace bench {
namespace {

constexpr double KILO = 1024;
/// In `/proc/self/stat`, counted from 0.
constexpr std::size_t START_TIME_FIELD = 21;

// One counter per thread needs no lock and leaves out what other threads allocate.
thread_local std::size_t allocations = 0;

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Skips word by word to the key and reads the number after it, which is in kB: 204800 gives 200.
// Without the key the stream has failed, and the result is 0.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / KILO;
}

} // namespace

double ThreadMilliseconds() {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessAgeMilliseconds() {
    std::string line;
    std::getline(std::ifstream("/proc/self/stat"), line);
    // Ticks since boot, hence the boot clock below: at 100 ticks a second, 12345 ticks are 123450
    // ms.
    const double ticks = std::stod(engine::Split(line, " ").at(START_TIME_FIELD));
    return MillisecondsOn(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::size_t AllocationCount() {
    return allocations;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are not in the first figure, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / KILO / KILO;
}

} // namespace bench

// The sanitizers bring their own.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++bench::allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
