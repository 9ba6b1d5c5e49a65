#include "maker/analytics/client/logger.hpp"

#include "maker/base/debug/sdk_debug.hpp"

#include <fmt/core.h>

namespace quillora::pulse {
namespace {

void Write(std::string_view color, std::string_view text) {
    SDKDebug::Log(ServiceName::QuillPulse, fmt::format("<color=#{}>{}</color>", color, text));
}

} // namespace

void Logger::LogInfo(std::string_view text) {
    Write("808080FF", text);
}

void Logger::LogRequest(std::string_view text) {
    Write("00FF00FF", text);
}

void Logger::LogError(std::string_view text) {
    Write("FF0000FF", text);
}

} // namespace quillora::pulse
