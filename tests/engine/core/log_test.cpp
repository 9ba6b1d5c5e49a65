/*
 * Listens to the log's own event while lines of several kinds are written, then inspects what each
 * call carried. Errors, whether logged directly or caught as exceptions by Guarded, bring a trace
 * that begins near the code that raised them, while info and warnings bring an empty one.
 */
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include "tests/support/logs.hpp"

namespace engine::log_test {

struct Heard {
    LogLevel level;
    std::string message;
    std::string stackTrace;
};

// Hops from newline to newline and cuts before the last one found. A text with fewer lines comes
// back whole, because substr takes npos as no limit.
std::string FirstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int line = 0; line < count && end != std::string::npos; ++line) {
        end = text.find('\n', end + 1);
    }
    return text.substr(0, end);
}

// Kept out of line so that it remains a frame of its own, whose name the trace can show.
[[gnu::noinline]] void FailDeepInside() {
    Log::Error("deep failure");
}

[[gnu::noinline]] void ThrowDeepInside() {
    Guarded([] { throw std::runtime_error("deep exception"); });
}

TEST(Log, ErrorsAndExceptionsCarryTheTraceOfTheirWriterAndPlainLinesNone) {
    test::ExpectError("deep failure");
    test::ExpectError("deep exception");
    std::vector<Heard> heard;
    const Lifetime listening;
    Log::Received().Subscribe(listening, [&](LogLevel level, std::string_view message, std::string_view trace) {
        heard.push_back({level, std::string(message), std::string(trace)});
    });
    Log::Info("plain");
    Log::Warning("careful");
    FailDeepInside();
    ThrowDeepInside();

    // Stops the test here on a wrong count, since the lines below index all four entries.
    ASSERT_EQ(heard.size(), 4U);
    EXPECT_EQ(heard[0].stackTrace, "");
    EXPECT_EQ(heard[1].stackTrace, "");
    for (const auto& [written, caller] :
         {std::pair(heard[2], "FailDeepInside"), std::pair(heard[3], "ThrowDeepInside")}) {
        SCOPED_TRACE(written.message);
        // Innermost first, without the log's own frames, and one call to a line.
        EXPECT_NE(FirstLines(written.stackTrace, 2).find(std::string("engine::log_test::") + caller), std::string::npos)
            << written.stackTrace;
        EXPECT_EQ(written.stackTrace.find("engine::Log::"), std::string::npos) << written.stackTrace;
        EXPECT_TRUE(written.stackTrace.ends_with("\n"));
        EXPECT_GT(std::ranges::count(written.stackTrace, '\n'), 2);
    }
}

} // namespace engine::log_test
