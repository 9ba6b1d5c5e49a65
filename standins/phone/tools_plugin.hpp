#pragma once

#include "engine/core/workers.hpp"
#include "maker/base/native/installs/install_tracker_data.hpp"
#include "maker/base/native/tools_plugin.hpp"
#include "maker/base/startup/base_settings.hpp"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace standins {

/// Stands in for the maker's phone plugin. Its shared storage is a file, and it answers from a background thread once
/// what was asked for is on the disk.
class ToolsPlugin final : public quillora::IToolsPlugin {
public:
    using Text = const std::string&;

    /// While it is set, requests are carried out but never answered.
    std::atomic<bool> stalls = false;
    std::string installReferrer = "utm_source=desktop&utm_medium=organic";
    std::vector<std::string> packageEntries;
    bool debugMode = false;
    /// Whether the engine has an activity to hand the plugin.
    bool hasActivity = true;
    std::vector<std::string> trackedSubscriptionInstalls;
    std::vector<std::string> trackedSubscriptionClicks;

    /// Fills in those that the settings leave empty from a set that is drawn once and then kept.
    static void ProvideSecrets(quillora::SharedStorageSecrets& secrets);
    /// Sends any event, such as the watchdog's report.
    void Send(std::string_view key, Text value);

    /// Whether `init` has been called.
    bool started = false;

    quillora::AndroidObject currentActivity() const override;
    quillora::AndroidObject getApplicationContext(const quillora::AndroidObject& activity) const override;
    IToolsPlugin* getInstance(const quillora::AndroidObject& /*activity*/) override { return this; }
    void setEventObjectName(Text /*name*/) override {}
    void setEventDispatcherListener(quillora::IEngineListener listener) override;
    void init(const quillora::AndroidObject& /*activity*/, const quillora::AndroidObject& /*context*/) override {
        started = true;
    }
    /// From now on, a frame that has run this long is reported once as not responding, as a phone does. Calling it
    /// again replaces the limit.
    void initAnrWatchdog(int milliseconds) override;
    void setDebugMode(bool enabled) override { debugMode = enabled; }
    void setProductionAppId(Text /*id*/) override {}
    void setPlatformName(Text /*name*/) override {}

    void setValue(Text key, Text value) override;
    std::string getValue(Text key, Text fallback) override;
    void removeValue(Text key) override;
    void getValueAsync(Text key, Text fallback) override;
    void setValueAsync(Text key, Text value) override;
    void removeValueAsync(Text key) override { removeValue(key); }
    std::string getSharedPrefsValue() override;

    bool containsDataInPackage(Text data) override;
    void requestDeviceId() override;
    void requestInstallReferer() override;
    void trackSubscriptionInstall(Text tracking_url) override { trackedSubscriptionInstalls.push_back(tracking_url); }
    void trackSubscriptionClick(Text ad_bundle_id, Text referrer) override;
    int getCurrentlyUsedMemory() override;
    int getTotalAvailableMemory() override;

    void saveInstallTrackerData(Text json) override;
    std::string getInstallTrackerByTarget(Text target) override;
    void removeInstallTrackerByTarget(Text target) override;
    void removeInstallTrackerBySource(Text source) override;
    void removeInstallTrackerOlderThan(std::int64_t time) override;

private:
    using Tracker = quillora::InstallTrackerData;

    struct Storage {
        std::string device_id;
        std::map<std::string, std::string> values;
        std::vector<Tracker> install_trackers;

        ENGINE_RECORD(device_id, values, install_trackers)
    };

    /// Read on first use.
    Storage& Shared();
    void Persist();
    void RemoveTrackersIf(const std::function<bool(const Tracker&)>& condition);
    void Answer(std::string_view operation, Text key, Text value);
    void Watch(const std::stop_token& stop, std::chrono::milliseconds limit);

    std::optional<Storage> _storage;
    /// The watchdog sends from its own thread.
    std::mutex _listenerMutex;
    quillora::IEngineListener _listener;
    engine::SerialQueue _thread;
    /// Last, so that it stops before the rest goes. A forked copy of the process has the handle but not the thread.
    std::unique_ptr<std::jthread> _watchdog;
    int _watchdogProcess = 0;
};

} // namespace standins
