#pragma once

#include "maker/base/native/native_bridge.hpp"

namespace quillora {

/// The bridge of the other phone platform, which has no plugin in this build: every call gives the answer of a plugin
/// that cannot be reached.
class QuillToolsIOS final : public IQuillToolsNativeBridge {
public:
    using Text = const std::string&;

    void Init(Text /*event_object_name*/) override {}
    void SetDebugMode(bool /*enabled*/) override {}
    void SetProductionAppId(Text /*production_app_id*/) override {}
    void SetPlatformName(Text /*platform_name*/) override {}

    void SetValue(Text /*key*/, Text /*value*/) override {}
    std::string GetValue(Text /*key*/, Text default_value) override { return default_value; }
    void RemoveValue(Text /*key*/) override {}
    void GetValueAsync(Text /*key*/, Text /*default_value*/) override {}
    void SetValueAsync(Text /*key*/, Text /*value*/) override {}
    void RemoveValueAsync(Text /*key*/) override {}
    std::string GetSharedPrefsValue(Text /*key*/) override { return {}; }
    std::string GetSharedStoragePath() override { return {}; }

    bool ContainsDataInPackage(Text /*data*/) override { return false; }
    void RequestDeviceId() override {}
    void RequestInstallReferer() override {}
    void TrackSubscriptionInstall(Text /*tracking_url*/) override {}
    void TrackSubscriptionClick(Text /*ad_bundle_id*/, Text /*referrer*/) override {}
    std::string encryptAES256(Text /*data*/) override { return {}; }
    std::string decryptAES256(Text /*data*/) override { return {}; }
    int GetCurrentlyUsedMemory() override { return -1; }
    int GetTotalAvailableMemory() override { return -1; }

    std::string GetInstallTrackerByTarget(Text /*target*/) override { return {}; }
    void SaveInstallTracker(const InstallTrackerData& /*data*/) override {}
    void RemoveInstallTackerByTarget(Text /*target*/) override {}
    void RemoveInstallTackerBySource(Text /*source*/) override {}
    void RemoveInstallTackerOlderThan(std::int64_t /*time*/) override {}
};

} // namespace quillora
