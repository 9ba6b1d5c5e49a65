#pragma once

#include <string_view>

namespace quillora::pulse {

/// The client's lines in the SDK debug log. Nothing goes to the engine's log, which the client itself listens to.
class Logger {
public:
    static void LogInfo(std::string_view text);
    static void LogRequest(std::string_view text);
    static void LogError(std::string_view text);
};

} // namespace quillora::pulse
