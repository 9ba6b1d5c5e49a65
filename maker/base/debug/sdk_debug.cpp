/*
 * New log lines enter one shared queue at the front; they leave at the back once the queue is over
 * its limit, or all together when a reader takes them. Test modes do not pass through the queue
 * but sit in the saved data, one integer for each service.
 */
#include "maker/base/debug/sdk_debug.hpp"

#include "maker/base/debug/tabs/content_sdk_debugging.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora {
namespace {

constexpr std::size_t MAX_QUEUED_LINES = 2000;

using debug::ContentSDKDebugging;

std::string TestModeKey(ServiceName service_name) {
    return fmt::format("SDKDebugging_{}_enabled", service_name);
}

} // namespace

void SDKDebug::InitDebugService(ServiceName service_name) {
    ContentSDKDebugging::InitDebugService(service_name);
}

void SDKDebug::Log(ServiceName service_name, std::string message) {
    auto& queue = ContentSDKDebugging::logQueue;
    queue.push_front({service_name, std::move(message), engine::DateTime::UtcNow().ToLocal()});
    if (queue.size() > MAX_QUEUED_LINES) {
        queue.pop_back();
    }
}

std::vector<SDKLog> SDKDebug::TakeLogs() {
    // The queue is left empty in the same step, and the lines are reversed because the newest
    // stands first.
    const std::deque<SDKLog> lines = std::exchange(ContentSDKDebugging::logQueue, {});
    return {lines.rbegin(), lines.rend()};
}

bool SDKDebug::IsServiceInTestMode(ServiceName service_name) {
    return SavedData::GetInt(TestModeKey(service_name)) == 1;
}

void SDKDebug::SetTestMode(ServiceName service_name, bool enabled) {
    SavedData::SetInt(TestModeKey(service_name), enabled);
}

} // namespace quillora
