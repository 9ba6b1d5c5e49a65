/*
 * Converts between a tick count from the year 0001 and calendar fields, Unix time and text.
 * Conversions meet at the Unix epoch: the system's clock and calendar functions count from 1970,
 * and a fixed number of seconds shifts them to the ticks' origin. Parsing runs a small reader over
 * the text and then builds the instant from the checked fields. The current time comes from the
 * system until a clock is injected, and from then on from the engine's real time.
 */
#include "engine/time/date_time.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "engine/time/time.hpp"

namespace engine {
namespace {

constexpr std::int64_t TICKS_PER_SECOND = TimeSpan::period::den;
constexpr std::int64_t UNIX_EPOCH_SECONDS = 62'135'596'800;
/// More than the whole calendar, and small enough that sums of spans cannot overflow.
constexpr double LONGEST_SPAN_SECONDS = 4e11;

/// The injected clock's reading at real time 0.
constinit std::optional<DateTime> injectedStart;

std::tm BrokenDown(DateTime time) {
    const std::time_t seconds = time.UnixSeconds();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

// A cursor over the text: what a method matches is cut from the front. A failed read may have
// consumed some digits already, so the caller gives up instead of trying another form.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _text.empty(); }

    bool Skip(char expected) {
        const bool found = _text.starts_with(expected);
        _text.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Takes exactly `digits` digits, so "7" fails where two are wanted. It checks no lower bound,
    // which leaves a month or day of 0 to the caller.
    bool Number(int digits, int max, int& value) {
        for (value = 0; digits > 0; --digits) {
            if (!AtDigit()) {
                return false;
            }
            value = value * 10 + TakeDigit();
        }
        return value <= max;
    }

    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on the
        // unit is 0, so further digits are consumed but add nothing.
        for (std::int64_t unit = TICKS_PER_SECOND / 10; AtDigit(); unit /= 10) {
            ticks += TakeDigit() * unit;
        }
        return TimeSpan(ticks);
    }

    std::optional<TimeSpan> ZoneOffset() {
        // A time without a zone counts as UTC.
        if (AtEnd() || Skip('Z')) {
            return TimeSpan::zero();
        }
        const bool behind = Skip('-');
        int hours = 0;
        int minutes = 0;
        if (!(behind || Skip('+')) || !Number(2, 23, hours) || !Skip(':') || !Number(2, 59, minutes)) {
            return std::nullopt;
        }
        // "-05:30" gives -330 minutes.
        return std::chrono::minutes((hours * 60 + minutes) * (behind ? -1 : 1));
    }

private:
    bool AtDigit() const { return !AtEnd() && _text.front() >= '0' && _text.front() <= '9'; }

    int TakeDigit() {
        const int digit = _text.front() - '0';
        _text.remove_prefix(1);
        return digit;
    }

    std::string_view _text;
};

} // namespace

TimeSpan SpanOfSeconds(double seconds) {
    // NaN would pass through the clamp, so it becomes 0 first. The bound is 4e18 ticks, which fits
    // in 64 bits.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -LONGEST_SPAN_SECONDS, LONGEST_SPAN_SECONDS);
    return TimeSpan(std::llround(bounded * TICKS_PER_SECOND));
}

double TotalSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) / TICKS_PER_SECOND;
}

DateTime DateTime::UtcNow() {
    if (injectedStart) {
        return injectedStart->AddSeconds(Time::RealNow());
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return FromUnixSeconds(0) + std::chrono::duration_cast<TimeSpan>(sinceEpoch);
}

void DateTime::SetUtcNow(DateTime now) {
    // Takes off the real time already passed: set at 30 s, the start lies 30 s before `now`, and
    // `UtcNow` adds them back.
    injectedStart = now.AddSeconds(-Time::RealNow());
}

DateTime DateTime::FromCalendar(const CalendarTime& time) {
    using namespace std::chrono;
    // The date is not validated here; with a valid month, a day past its end counts on into the
    // next.
    const sys_days date = year(time.year) / time.month / time.day;
    return FromUnixSeconds(0) + date.time_since_epoch() + hours(time.hour) + minutes(time.minute) +
           seconds(time.second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UNIX_EPOCH_SECONDS * TICKS_PER_SECOND).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader in(text);
    CalendarTime time;
    const bool hasDate = in.Number(4, 9999, time.year) && in.Skip('-') && in.Number(2, 12, time.month) &&
                         in.Skip('-') && in.Number(2, 31, time.day);
    // The calendar check catches days that the month lacks, such as 29 February 2025. It accepts
    // the year 0, which lies before the first tick, hence the separate test.
    if (!hasDate || time.year == 0 || !(std::chrono::year(time.year) / time.month / time.day).ok()) {
        return std::nullopt;
    }
    if (in.AtEnd()) {
        return FromCalendar(time);
    }
    // Seconds may be left out, but a colon after the minutes must be followed by them.
    const bool hasTime = (in.Skip('T') || in.Skip(' ')) && in.Number(2, 23, time.hour) && in.Skip(':') &&
                         in.Number(2, 59, time.minute) && (!in.Skip(':') || in.Number(2, 59, time.second));
    const TimeSpan fraction = in.Skip('.') ? in.Fraction() : TimeSpan::zero();
    const std::optional<TimeSpan> offset = in.ZoneOffset();
    if (!hasTime || !offset || !in.AtEnd()) {
        return std::nullopt;
    }
    // The offset is how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00 is
    // 10:00 UTC.
    return FromCalendar(time) + fraction - *offset;
}

CalendarTime DateTime::Calendar() const {
    const std::tm t = BrokenDown(*this);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::int64_t DateTime::UnixSeconds() const {
    // Dividing before the shift rounds down before 1970 too, as ticks from the year 0001 on are
    // not negative: half a second before the epoch gives -1, not 0.
    return _ticks / TICKS_PER_SECOND - UNIX_EPOCH_SECONDS;
}

std::int64_t DateTime::UnixMilliseconds() const {
    return _ticks / (TICKS_PER_SECOND / 1000) - UNIX_EPOCH_SECONDS * 1000;
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at this instant, daylight saving included. The result no
    // longer marks the same instant, so its Unix time is shifted as well.
    return *this + std::chrono::seconds(local.tm_gmtoff);
}

std::string DateTime::ToString() const {
    const CalendarTime t = Calendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", t.year, t.month, t.day, t.hour, t.minute, t.second,
                       _ticks % TICKS_PER_SECOND);
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = BrokenDown(*this);
    std::array<char, 128> buffer{};
    // strftime returns 0 if the text and its terminator do not fit the buffer, which gives an
    // empty string.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern, &fields)};
}

} // namespace engine
