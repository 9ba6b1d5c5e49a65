#pragma once

#include "engine/core/log.hpp"
#include "engine/time/date_time.hpp"

#include <string>

namespace quillora::debug {

/// One captured line of the program's log.
struct DebugLog {
    std::string logString;
    /// Empty unless the engine gave one.
    std::string stackTrace;
    engine::LogLevel type = engine::LogLevel::Info;
    std::string sceneName;
    /// Local time.
    engine::DateTime time;

    /// Stamped with the present scene and time.
    static DebugLog Capture(engine::LogLevel type, std::string_view message, std::string_view stackTrace = {});
};

/// "2024-06-21 14:05:09.250".
std::string FormatLogTime(engine::DateTime time);

} // namespace quillora::debug
