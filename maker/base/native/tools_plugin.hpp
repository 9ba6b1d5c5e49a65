#pragma once

#include "engine/storage/record.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace quillora {

/// One event of the plugin.
struct QuillToolsEventData {
    static constexpr std::string_view EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
    static constexpr std::string_view EVENT_ON_RECEIVED_INSTALL_REFERER = "receivedInstallReferer";
    static constexpr std::string_view EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
    static constexpr std::string_view EVENT_ON_RECEIVED_ANR = "receivedANR";

    std::string key;
    std::string value;

    ENGINE_RECORD(key, value)
};

/// The plugin's answer to an asynchronous storage operation, carried as JSON in the value of an event.
struct QuillToolsAsyncData {
    static constexpr std::string_view EVENT_GET = "get";
    static constexpr std::string_view EVENT_SET = "set";
    static constexpr std::string_view EVENT_REMOVE = "remove";
    // The plugin's file operations; nothing here asks for them.
    static constexpr std::string_view EVENT_FILE_SET = "file_set";
    static constexpr std::string_view EVENT_FILE_GET = "file_get";
    static constexpr std::string_view EVENT_FILE_REMOVE = "file_remove";

    std::string operation;
    /// Exactly as it was handed to the plugin.
    std::string key;
    std::string value;

    ENGINE_RECORD(operation, key, value)
};

/// What the bridge knows of the plugin.
struct Utils {
    static constexpr std::string_view ANDROID_NATIVE_BRIDGE_CLASS = "com.quillora.tools.engine.EngineBridge";

    /// Throws `std::runtime_error` if the text is malformed.
    static QuillToolsEventData ParseEventJson(const std::string& key_value_pair);
};

/// The plugin's way back to the app.
struct IEngineListener {
    /// Runs on the main thread, with the JSON text of a `QuillToolsEventData`.
    std::function<void(const std::string& data)> listener;

    /// The plugin calls it on any thread. It only hands the data on to the main thread's executor.
    void sendToEngine(std::string data) const;
};

/// An object of the phone's runtime as the binding hands it over, such as the engine's activity. Empty is none.
struct AndroidObject {
    std::string className;

    explicit operator bool() const { return !className.empty(); }
};

/// The maker's phone plugin, method for method as its class `Utils::ANDROID_NATIVE_BRIDGE_CLASS` has them.
class IToolsPlugin {
public:
    /// Set by the app before the first scene; none where there is no plugin.
    static inline IToolsPlugin* installed = nullptr;

    virtual ~IToolsPlugin() = default;

    /// The engine player's current activity; none while it has none.
    virtual AndroidObject currentActivity() const = 0;
    /// Throws `std::runtime_error` if the context cannot be read, as for no activity.
    virtual AndroidObject getApplicationContext(const AndroidObject& activity) const = 0;

    /// The plugin's bridge instance for that activity.
    virtual IToolsPlugin* getInstance(const AndroidObject& activity) = 0;
    virtual void setEventObjectName(const std::string& name) = 0;
    virtual void setEventDispatcherListener(IEngineListener listener) = 0;
    virtual void init(const AndroidObject& activity, const AndroidObject& context) = 0;
    virtual void initAnrWatchdog(int milliseconds) = 0;
    virtual void setDebugMode(bool enabled) = 0;
    virtual void setProductionAppId(const std::string& id) = 0;
    virtual void setPlatformName(const std::string& name) = 0;

    virtual void setValue(const std::string& key, const std::string& value) = 0;
    /// Empty if there is no such entry.
    virtual std::string getValue(const std::string& key, const std::string& fallback) = 0;
    virtual void removeValue(const std::string& key) = 0;
    virtual void getValueAsync(const std::string& key, const std::string& fallback) = 0;
    virtual void setValueAsync(const std::string& key, const std::string& value) = 0;
    virtual void removeValueAsync(const std::string& key) = 0;
    virtual std::string getSharedPrefsValue() = 0;

    virtual bool containsDataInPackage(const std::string& data) = 0;
    virtual void requestDeviceId() = 0;
    virtual void requestInstallReferer() = 0;
    virtual void trackSubscriptionInstall(const std::string& tracking_url) = 0;
    virtual void trackSubscriptionClick(const std::string& ad_bundle_id, const std::string& referrer) = 0;
    /// Megabytes.
    virtual int getCurrentlyUsedMemory() = 0;
    virtual int getTotalAvailableMemory() = 0;

    virtual void saveInstallTrackerData(const std::string& json) = 0;
    /// A JSON array.
    virtual std::string getInstallTrackerByTarget(const std::string& target) = 0;
    virtual void removeInstallTrackerByTarget(const std::string& target) = 0;
    virtual void removeInstallTrackerBySource(const std::string& source) = 0;
    virtual void removeInstallTrackerOlderThan(std::int64_t time) = 0;
};

} // namespace quillora
