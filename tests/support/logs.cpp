/*
 * Collects the lines logged during a test and judges them at its end. The sink set by
 * StartWatchingLog fills the shared Watch, tests announce errors in it, and FinishWatchingLog
 * compares the two and empties it for the next test.
 */
#include "tests/support/logs.hpp"

#include <mutex>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace test {
namespace {

using engine::LogLevel;

constexpr std::size_t LINES_SHOWN = 40;

struct Line {
    LogLevel level;
    std::string text;

    // Relies on the levels' values rising with severity.
    bool IsErrorWith(std::string_view piece) const { return level >= LogLevel::Error && engine::Contains(text, piece); }
};

struct Watch {
    std::mutex mutex;
    std::vector<Line> lines;
    std::vector<std::string> expected;
    std::vector<std::string> allowed;
};

Watch& State() {
    // Never destroyed, so a line logged while the process exits still finds a live mutex.
    static auto* watch = new Watch;
    return *watch;
}

} // namespace

void ExpectError(std::string_view text) {
    State().expected.emplace_back(text);
    // Without this, the expected line would itself be reported as unexpected.
    AllowError(text);
}

void AllowError(std::string_view text) {
    State().allowed.emplace_back(text);
}

int CountLogged(std::string_view text) {
    const std::scoped_lock lock(State().mutex);
    return static_cast<int>(
        std::ranges::count_if(State().lines, [text](const Line& line) { return engine::Contains(line.text, text); }));
}

void StartWatchingLog() {
    engine::Log::SetSink([](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(State().mutex);
        State().lines.push_back({level, std::string(text)});
    });
}

void FinishWatchingLog() {
    Watch& watch = State();
    const std::scoped_lock lock(watch.mutex);
    const std::vector<Line> lines = std::exchange(watch.lines, {});
    const std::vector<std::string> allowed = std::exchange(watch.allowed, {});
    std::set<std::string> reported;
    for (const Line& line : lines) {
        const auto announced = [&line](const std::string& text) { return line.IsErrorWith(text); };
        // The insertion succeeds only for a new text, so an error that repeats is reported once.
        if (line.level >= LogLevel::Error && std::ranges::none_of(allowed, announced) &&
            reported.insert(line.text).second) {
            ADD_FAILURE() << "Unexpected error line: " << line.text;
        }
    }
    for (const std::string& text : std::exchange(watch.expected, {})) {
        if (std::ranges::none_of(lines, [&text](const Line& line) { return line.IsErrorWith(text); })) {
            ADD_FAILURE() << "No error line contained: " << text;
        }
    }
    // True for the test's own failures as well as those added just above.
    if (testing::Test::HasFailure()) {
        // With 12 lines all 12 are printed, with 100 the last 40.
        for (const Line& line : std::span(lines).last(std::min(lines.size(), LINES_SHOWN))) {
            engine::Log::Print(line.level, line.text);
        }
    }
}

} // namespace test
