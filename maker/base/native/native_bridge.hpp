#pragma once

#include <cstdint>
#include <string>

namespace quillora {

struct InstallTrackerData;

/// What `QuillTools` needs of a platform. The bodies here are the answers of one whose plugin cannot be reached.
class IQuillToolsNativeBridge {
public:
    virtual ~IQuillToolsNativeBridge() = default;

    virtual void Init(const std::string& /*event_object_name*/) {}
    virtual void SetDebugMode(bool /*enabled*/) {}
    virtual void SetProductionAppId(const std::string& /*production_app_id*/) {}
    virtual void SetPlatformName(const std::string& /*platform_name*/) {}

    virtual void SetValue(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual std::string GetValue(const std::string& /*key*/, const std::string& default_value) { return default_value; }
    virtual void RemoveValue(const std::string& /*key*/) {}
    virtual void GetValueAsync(const std::string& /*key*/, const std::string& /*default_value*/) {}
    virtual void SetValueAsync(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void RemoveValueAsync(const std::string& /*key*/) {}
    virtual std::string GetSharedPrefsValue(const std::string& /*key*/) { return {}; }
    /// Empty if the platform has no shared folder.
    virtual std::string GetSharedStoragePath() { return {}; }

    virtual bool ContainsDataInPackage(const std::string& /*data*/) { return false; }
    virtual void RequestDeviceId() {}
    virtual void RequestInstallReferer() {}
    virtual void TrackSubscriptionInstall(const std::string& /*tracking_url*/) {}
    virtual void TrackSubscriptionClick(const std::string& /*ad_bundle_id*/, const std::string& /*referrer*/) {}
    /// The platform's own cipher; empty where it has none.
    virtual std::string encryptAES256(const std::string& /*data*/) { return {}; }
    virtual std::string decryptAES256(const std::string& /*data*/) { return {}; }
    virtual int GetCurrentlyUsedMemory() { return -1; }
    virtual int GetTotalAvailableMemory() { return -1; }

    virtual std::string GetInstallTrackerByTarget(const std::string& /*target*/) { return {}; }
    virtual void SaveInstallTracker(const InstallTrackerData& /*data*/) {}
    virtual void RemoveInstallTackerByTarget(const std::string& /*target*/) {}
    virtual void RemoveInstallTackerBySource(const std::string& /*source*/) {}
    virtual void RemoveInstallTackerOlderThan(std::int64_t /*time*/) {}
};

} // namespace quillora
