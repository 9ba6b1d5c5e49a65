#pragma once

#include "maker/base/native/native_bridge.hpp"
#include "maker/base/native/tools_plugin.hpp"

namespace quillora {

/// The bridge over the maker's Android plugin.
class QuillToolsAndroid final : public IQuillToolsNativeBridge {
public:
    using Text = const std::string&;
    /// Milliseconds without an answer after which the plugin reports the app as not responding.
    static constexpr int WATCHDOG_TIMEOUT = 3000;

    explicit QuillToolsAndroid(IToolsPlugin& plugin) : _plugin(plugin) {}

    void Init(Text event_object_name) override;
    void SetDebugMode(bool enabled) override { _plugin.setDebugMode(enabled); }
    void SetProductionAppId(Text production_app_id) override { _plugin.setProductionAppId(production_app_id); }
    void SetPlatformName(Text platform_name) override { _plugin.setPlatformName(platform_name); }

    void SetValue(Text key, Text value) override { _plugin.setValue(key, value); }
    std::string GetValue(Text key, Text default_value) override;
    void RemoveValue(Text key) override { _plugin.removeValue(key); }
    void GetValueAsync(Text key, Text default_value) override { _plugin.getValueAsync(key, default_value); }
    void SetValueAsync(Text key, Text value) override { _plugin.setValueAsync(key, value); }
    void RemoveValueAsync(Text key) override { _plugin.removeValueAsync(key); }
    std::string GetSharedPrefsValue(Text /*key*/) override { return _plugin.getSharedPrefsValue(); }

    bool ContainsDataInPackage(Text data) override { return _plugin.containsDataInPackage(data); }
    void RequestDeviceId() override { _plugin.requestDeviceId(); }
    void RequestInstallReferer() override { _plugin.requestInstallReferer(); }
    void TrackSubscriptionInstall(Text tracking_url) override { _plugin.trackSubscriptionInstall(tracking_url); }
    void TrackSubscriptionClick(Text ad_bundle_id, Text referrer) override;
    int GetCurrentlyUsedMemory() override { return _plugin.getCurrentlyUsedMemory(); }
    int GetTotalAvailableMemory() override { return _plugin.getTotalAvailableMemory(); }

    std::string GetInstallTrackerByTarget(Text target) override { return _plugin.getInstallTrackerByTarget(target); }
    void SaveInstallTracker(const InstallTrackerData& data) override;
    void RemoveInstallTackerByTarget(Text target) override { _plugin.removeInstallTrackerByTarget(target); }
    void RemoveInstallTackerBySource(Text source) override { _plugin.removeInstallTrackerBySource(source); }
    void RemoveInstallTackerOlderThan(std::int64_t time) override { _plugin.removeInstallTrackerOlderThan(time); }

private:
    IToolsPlugin& _plugin;
};

} // namespace quillora
