/*
 * Splits time spans into whole days, hours, minutes and seconds, and works on those parts alone,
 * so fractions of a second play no part. One method compares two spans by their parts, the other
 * writes a short text of at most two units.
 */
#include "maker/club/widgets/time_formatter.hpp"

#include <fmt/format.h>

namespace quillora::subscription {
namespace {

struct Components {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

Components ComponentsOf(engine::TimeSpan span) {
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // 93784 seconds give 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

std::string TwoUnits(std::int64_t large, char largeUnit, std::int64_t small, char smallUnit) {
    return fmt::format("{}{}", large, largeUnit) + (small > 0 ? fmt::format(" {}{}", small, smallUnit) : "");
}

} // namespace

bool TimeFormatter::ShouldUpdateTimeString(engine::TimeSpan previous, engine::TimeSpan current) {
    const Components before = ComponentsOf(previous);
    const Components now = ComponentsOf(current);
    return before.minutes != now.minutes || before.seconds != now.seconds;
}

std::string TimeFormatter::FormatTimespanToString(engine::TimeSpan span) {
    const auto [days, hours, minutes, seconds] = ComponentsOf(span);
    if (days > 0) {
        return TwoUnits(days, 'd', hours, 'h');
    }
    if (hours > 0) {
        return TwoUnits(hours, 'h', minutes, 'm');
    }
    // A span of less than a second gives "0s", not an empty text.
    return minutes > 0 ? TwoUnits(minutes, 'm', seconds, 's') : fmt::format("{}s", seconds);
}

} // namespace quillora::subscription
