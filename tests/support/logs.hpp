#pragma once

#include <string>
#include <string_view>

namespace test {

// A test fails on any error or exception line that it has not announced with one of these two.
/// A line containing `text` must be logged at error level or above before the test ends.
void ExpectError(std::string_view text);
/// Such lines may be logged.
void AllowError(std::string_view text);

/// How many lines of any level have contained `text` so far.
int CountLogged(std::string_view text);
inline bool WasLogged(std::string_view text) {
    return CountLogged(text) > 0;
}

void StartWatchingLog();
/// Fails the test for unexpected and missing errors, and prints the log's end if it has failed.
void FinishWatchingLog();

} // namespace test
