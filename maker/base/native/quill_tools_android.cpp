#include "maker/base/native/quill_tools_android.hpp"

#include "maker/base/native/quill_tools.hpp"
#include "maker/base/startup/main_thread_executor.hpp"

namespace quillora {
namespace {

void SendToMainThread(std::string data) {
    MainThreadExecutor::Execute([data = std::move(data)] {
        if (QuillTools* tools = QuillTools::Instance()) {
            tools->OnReceiveNativeEvent(data);
        }
    });
}

} // namespace

void QuillToolsAndroid::Init(Text event_object_name) {
    _plugin.setEventObjectName(event_object_name);
    _plugin.setEventDispatcherListener({.sendToEngine = SendToMainThread});
    _plugin.init();
    _plugin.initAnrWatchdog(WATCHDOG_TIMEOUT);
}

std::string QuillToolsAndroid::GetValue(Text key, Text default_value) {
    const std::string value = _plugin.getValue(key, default_value);
    return value.empty() ? default_value : value;
}

void QuillToolsAndroid::TrackSubscriptionClick(Text ad_bundle_id, Text referrer) {
    _plugin.trackSubscriptionClick(ad_bundle_id, referrer);
}

void QuillToolsAndroid::SaveInstallTracker(const InstallTrackerData& data) {
    _plugin.saveInstallTrackerData(engine::ToJson(data).Dump());
}

} // namespace quillora
