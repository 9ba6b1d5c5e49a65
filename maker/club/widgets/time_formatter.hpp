#pragma once

#include <string>

#include "engine/time/date_time.hpp"

namespace quillora::subscription {

/// Short texts for a time that is left.
class TimeFormatter {
public:
    static bool ShouldUpdateTimeString(engine::TimeSpan previous, engine::TimeSpan current);
    /// The largest unit, and the next one unless it is 0: "1d 5h", "3h", "9m 7s", "42s".
    static std::string FormatTimespanToString(engine::TimeSpan span);
};

} // namespace quillora::subscription
