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

    /// Sets the plugin up the first time, then starts it and its not-responding watchdog. A failed set-up throws, and
    /// every call then answers as if the plugin were away.
    void Init(Text event_object_name) override;
    void SetDebugMode(bool enabled) override { Call(&IToolsPlugin::setDebugMode, enabled); }
    void SetProductionAppId(Text production_app_id) override {
        Call(&IToolsPlugin::setProductionAppId, production_app_id);
    }
    void SetPlatformName(Text platform_name) override { Call(&IToolsPlugin::setPlatformName, platform_name); }

    void SetValue(Text key, Text value) override { Call(&IToolsPlugin::setValue, key, value); }
    std::string GetValue(Text key, Text default_value) override;
    void RemoveValue(Text key) override { Call(&IToolsPlugin::removeValue, key); }
    void GetValueAsync(Text key, Text default_value) override {
        Call(&IToolsPlugin::getValueAsync, key, default_value);
    }
    void SetValueAsync(Text key, Text value) override { Call(&IToolsPlugin::setValueAsync, key, value); }
    void RemoveValueAsync(Text key) override { Call(&IToolsPlugin::removeValueAsync, key); }
    /// None while the plugin cannot be reached.
    std::string GetSharedPrefsValue(Text /*key*/) override {
        return IsReachable() ? nativeBridge->getSharedPrefsValue() : "";
    }
    /// The plugin has no shared folder to name.
    std::string GetSharedStoragePath() override { return {}; }

    bool ContainsDataInPackage(Text data) override {
        return IsReachable() && nativeBridge->containsDataInPackage(data);
    }
    void RequestDeviceId() override { Call(&IToolsPlugin::requestDeviceId); }
    void RequestInstallReferer() override { Call(&IToolsPlugin::requestInstallReferer); }
    void TrackSubscriptionInstall(Text tracking_url) override {
        Call(&IToolsPlugin::trackSubscriptionInstall, tracking_url);
    }
    void TrackSubscriptionClick(Text ad_bundle_id, Text referrer) override;
    // The plugin keeps no cipher of its own.
    std::string encryptAES256(Text /*data*/) override { return {}; }
    std::string decryptAES256(Text /*data*/) override { return {}; }
    /// Megabytes; -1 while the plugin cannot be reached.
    int GetCurrentlyUsedMemory() override { return IsReachable() ? nativeBridge->getCurrentlyUsedMemory() : -1; }
    int GetTotalAvailableMemory() override { return IsReachable() ? nativeBridge->getTotalAvailableMemory() : -1; }

    std::string GetInstallTrackerByTarget(Text target) override {
        return IsReachable() ? nativeBridge->getInstallTrackerByTarget(target) : "";
    }
    void SaveInstallTracker(const InstallTrackerData& data) override;
    void RemoveInstallTackerByTarget(Text target) override {
        Call(&IToolsPlugin::removeInstallTrackerByTarget, target);
    }
    void RemoveInstallTackerBySource(Text source) override {
        Call(&IToolsPlugin::removeInstallTrackerBySource, source);
    }
    void RemoveInstallTackerOlderThan(std::int64_t time) override {
        Call(&IToolsPlugin::removeInstallTrackerOlderThan, time);
    }

    /// The engine's current activity and its application context, once `InitNativeBridge` has found them.
    AndroidObject activity;
    AndroidObject context;
    /// The plugin's bridge once `InitNativeBridge` has set it up; until then every call answers as if it were away.
    IToolsPlugin* nativeBridge = nullptr;

private:
    /// Finds the activity and its context, and tells the plugin which object carries the facade and where its events
    /// go. A failure to read the activity or its context leaves by its exception, before the plugin is touched.
    void InitNativeBridge(Text event_object_name);

    bool IsReachable() const { return nativeBridge && activity; }

    /// Forwards a call that answers nothing, if the plugin can be reached.
    template <class... Parameters, class... Arguments>
    void Call(void (IToolsPlugin::*method)(Parameters...), Arguments&&... arguments) {
        if (IsReachable()) {
            (nativeBridge->*method)(std::forward<Arguments>(arguments)...);
        }
    }

    IToolsPlugin& _plugin;
};

} // namespace quillora
