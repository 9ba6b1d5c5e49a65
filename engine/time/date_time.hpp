#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of calendar time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

TimeSpan SpanOfSeconds(double seconds);
double TotalSeconds(TimeSpan span);

struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// An instant in UTC, counted from the start of the year 0001, which is also the default value.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    static DateTime UtcNow();
    /// Detaches `UtcNow` from the system: it reads `now` and moves on with the engine's real time.
    static void SetUtcNow(DateTime now);

    static DateTime FromCalendar(const CalendarTime& time);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads ISO 8601: a date, then optionally a time with a fraction and "Z" or an offset.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    CalendarTime Calendar() const;
    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;
    /// Shifted so that its calendar fields read as the local wall clock.
    DateTime ToLocal() const;
    DateTime AddSeconds(double seconds) const { return *this + SpanOfSeconds(seconds); }

    /// ISO 8601 with seven decimals: "2026-12-26T11:54:19.0000000Z".
    std::string ToString() const;
    /// With the conversions of strftime.
    std::string Format(const char* pattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.count()); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.count()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace engine
