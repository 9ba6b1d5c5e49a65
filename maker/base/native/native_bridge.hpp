/*
 * Lets shared code reach the platform through one set of calls. All of them are pure virtual, so
 * an implementation has to define each one under the exact spelling used here. Some answer through
 * their return value; those that return nothing cannot report a result or a failure to the caller
 * directly.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quillora {

// Declared only, which is enough for a parameter passed by reference; an implementation that reads
// the fields needs the full header.
struct InstallTrackerData;

/// What `QuillTools` needs of a platform.
class IQuillToolsNativeBridge {
public:
    // Lets an owner delete an implementation through a pointer to this interface.
    virtual ~IQuillToolsNativeBridge() = default;

    virtual void Init(const std::string& event_object_name) = 0;
    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    virtual std::string GetValue(const std::string& key, const std::string& default_value) = 0;
    virtual void RemoveValue(const std::string& key) = 0;
    virtual bool ContainsDataInPackage(const std::string& data) = 0;
    virtual void RequestDeviceId() = 0;
    virtual void RequestInstallReferer() = 0;
    virtual void TrackSubscriptionInstall(const std::string& tracking_url) = 0;
    virtual void TrackSubscriptionClick(const std::string& ad_bundle_id, const std::string& referrer) = 0;
    virtual void SetProductionAppId(const std::string& production_app_id) = 0;
    virtual void SetPlatformName(const std::string& platform_name) = 0;
    // These answer at once; what they did comes back as an event.
    virtual void GetValueAsync(const std::string& key, const std::string& default_value) = 0;
    // The arguments are references that may end with the call, so an implementation that works on
    // afterwards has to copy them first.
    virtual void SetValueAsync(const std::string& key, const std::string& value) = 0;
    virtual void RemoveValueAsync(const std::string& key) = 0;
    /// Empty if the platform has no shared folder.
    virtual std::string GetSharedStoragePath() = 0;
    /// The platform's own cipher; empty where it has none.
    virtual std::string encryptAES256(const std::string& data) = 0;
    virtual std::string decryptAES256(const std::string& data) = 0;
    virtual int GetCurrentlyUsedMemory() = 0;
    virtual int GetTotalAvailableMemory() = 0;
    virtual std::string GetSharedPrefsValue(const std::string& key) = 0;
    // Gives text and not an `InstallTrackerData`, so the caller has to parse it.
    virtual std::string GetInstallTrackerByTarget(const std::string& target) = 0;
    virtual void SaveInstallTracker(const InstallTrackerData& data) = 0;
    virtual void RemoveInstallTackerByTarget(const std::string& target) = 0;
    virtual void RemoveInstallTackerBySource(const std::string& source) = 0;
    virtual void RemoveInstallTackerOlderThan(std::int64_t time) = 0;
};

} // namespace quillora
