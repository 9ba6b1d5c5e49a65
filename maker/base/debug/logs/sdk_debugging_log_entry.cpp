#include "maker/base/debug/logs/sdk_debugging_log_entry.hpp"

#include "maker/base/debug/tabs/sdk_debugging_entry.hpp"

namespace quillora::debug {

void SDKDebuggingLogEntry::Init(ServiceName service) {
    filter = service;
    bool visible = false;
    for (const engine::Ref<SDKDebuggingEntry>& entry : SDKDebuggingEntry::instances) {
        if (entry && entry->filter == filter) {
            visible = entry->isEnabled;
        }
    }
    GetNode().SetActive(visible);
    // Rows go with the tab's row limit; their places are reused.
    std::erase_if(instances, [](const engine::Ref<SDKDebuggingLogEntry>& row) { return !row; });
    instances.emplace_back(this);
}

} // namespace quillora::debug
