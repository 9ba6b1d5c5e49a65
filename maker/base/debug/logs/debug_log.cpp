/*
 * Stamps log lines with the scene and local time of their capture, and formats such times to the
 * millisecond.
 */
#include "maker/base/debug/logs/debug_log.hpp"

#include "engine/scene/scenes.hpp"

namespace quillora::debug {

DebugLog DebugLog::Capture(engine::LogLevel type, std::string_view message, std::string_view stackTrace) {
    return {std::string(message), std::string(stackTrace), type, engine::Scenes::CurrentName(),
            engine::DateTime::UtcNow().ToLocal()};
}

std::string FormatLogTime(engine::DateTime time) {
    // Only the part within the second is kept: 9.007 s leaves 7, padded to ".007".
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(engine::TimeSpan(time.Ticks()));
    return fmt::format("{}.{:03}", time.Format("%Y-%m-%d %H:%M:%S"), milliseconds.count() % 1000);
}

} // namespace quillora::debug
