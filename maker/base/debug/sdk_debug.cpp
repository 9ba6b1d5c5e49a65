#include "maker/base/debug/sdk_debug.hpp"

#include "maker/base/saved_data/saved_data.hpp"

#include <list>

namespace quillora {
namespace {

constexpr std::size_t MAX_QUEUED_LINES = 2000;

std::list<SDKLog> logQueue;

std::string TestModeKey(ServiceName service_name) {
    return fmt::format("SDKDebugging_{}_enabled", service_name);
}

} // namespace

void SDKDebug::InitDebugService(ServiceName service_name) {
    activated_debug_services.push_back(service_name);
    ServiceActivated.Raise(service_name);
}

void SDKDebug::Log(ServiceName service_name, std::string message) {
    logQueue.push_back({service_name, std::move(message), engine::DateTime::UtcNow().ToLocal()});
    if (logQueue.size() > MAX_QUEUED_LINES) {
        logQueue.pop_front();
    }
}

std::vector<SDKLog> SDKDebug::TakeLogs() {
    const std::list<SDKLog> lines = std::exchange(logQueue, {});
    return {lines.begin(), lines.end()};
}

bool SDKDebug::IsServiceInTestMode(ServiceName service_name) {
    return SavedData::GetInt(TestModeKey(service_name)) == 1;
}

void SDKDebug::SetTestMode(ServiceName service_name, bool enabled) {
    SavedData::SetInt(TestModeKey(service_name), enabled);
}

} // namespace quillora
