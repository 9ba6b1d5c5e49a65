#include "maker/base/native/quill_tools_android.hpp"

#include "maker/base/native/quill_tools.hpp"
#include "maker/base/startup/main_thread_executor.hpp"

namespace quillora {

void IEngineListener::sendToEngine(std::string data) const {
    MainThreadExecutor::Execute([listener = listener, data = std::move(data)] {
        if (listener) {
            listener(data);
        }
    });
}

void QuillToolsAndroid::InitNativeBridge(Text event_object_name) {
    activity = _plugin.currentActivity();
    context = _plugin.getApplicationContext(activity);
    nativeBridge = _plugin.getInstance(activity);
    if (!nativeBridge) {
        return;
    }
    nativeBridge->setEventObjectName(event_object_name);
    nativeBridge->setEventDispatcherListener({.listener = [](const std::string& data) {
        if (QuillTools* tools = QuillTools::Instance()) {
            tools->OnReceiveNativeEvent(data);
        }
    }});
}

void QuillToolsAndroid::Init(Text event_object_name) {
    if (!nativeBridge) {
        InitNativeBridge(event_object_name);
    }
    if (!nativeBridge) {
        return;
    }
    nativeBridge->init(activity, context);
    nativeBridge->initAnrWatchdog(WATCHDOG_TIMEOUT);
}

std::string QuillToolsAndroid::GetValue(Text key, Text default_value) {
    const std::string value = IsReachable() ? nativeBridge->getValue(key, default_value) : "";
    return value.empty() ? default_value : value;
}

void QuillToolsAndroid::TrackSubscriptionClick(Text ad_bundle_id, Text referrer) {
    Call(&IToolsPlugin::trackSubscriptionClick, ad_bundle_id, referrer);
}

void QuillToolsAndroid::SaveInstallTracker(const InstallTrackerData& data) {
    Call(&IToolsPlugin::saveInstallTrackerData, engine::ToJson(data).Dump());
}

} // namespace quillora
