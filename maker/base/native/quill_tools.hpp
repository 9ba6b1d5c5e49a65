#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/base/native/aes.hpp"
#include "maker/base/native/installs/install_referer_data.hpp"
#include "maker/base/native/installs/install_tracker_data.hpp"
#include "maker/base/native/native_bridge.hpp"
#include "maker/base/native/tools_plugin.hpp"

#include <deque>
#include <map>

namespace quillora {

/// The way to the maker's phone plugin: the encrypted storage that all of the maker's apps share, facts about the
/// device and the install, and the plugin's events. It lives from the first scene on, on the main thread.
class QuillTools final : public engine::Component {
public:
    // The keys of the plugin's events.
    static constexpr std::string_view EVENT_ON_RECEIVED_DEVICE_APP_SET_ID =
        QuillToolsEventData::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID;
    static constexpr std::string_view EVENT_ON_RECEIVED_INSTALL_REFERER =
        QuillToolsEventData::EVENT_ON_RECEIVED_INSTALL_REFERER;
    static constexpr std::string_view EVENT_ON_RECEIVED_VALUE_ASYNC =
        QuillToolsEventData::EVENT_ON_RECEIVED_VALUE_ASYNC;
    static constexpr std::string_view EVENT_ON_RECEIVED_ANR = QuillToolsEventData::EVENT_ON_RECEIVED_ANR;

    using Text = const std::string&;

    /// The platform's side of the plugin, made when the first component is set up.
    static inline std::unique_ptr<IQuillToolsNativeBridge> quillTools;
    /// The plugin has been handed the names; once a run.
    static inline bool isInitialized = false;

    static inline engine::Event<Text> onReceivedDeviceAppSetId;
    /// The plugin's watchdog found the app not responding.
    static inline engine::Event<Text> onReceivedANR;
    static inline engine::Event<const InstallRefererData&> onReceivedInstallReferer;
    /// By plain key: the operations that wait behind the running one. A key is here while one of its operations runs.
    static inline std::map<std::string, std::deque<engine::Routine>> pending_operations;
    /// Answers of the plugin that no operation has claimed yet.
    static inline std::vector<QuillToolsAsyncData> receivedAsyncValues;

    QuillTools();
    /// The live component; a later copy destroys its node.
    static inline engine::Ref<QuillTools> instance;
    static QuillTools* Instance() { return instance.Get(); }

    /// Hands the plugin this build's names once, then looks for an install that a tracker announced.
    void Init();

    // These three pay for the cipher on the calling thread.
    void SetValue(Text key, Text value);
    std::string GetValue(Text key, Text default_value = {});
    void RemoveValue(Text key);
    // Operations on one key run in the order asked for. There is no time-out.
    void GetValueAsync(Text key, std::function<void(Text)> callback, Text default_value = {});
    void SetValueAsync(Text key, Text value, std::function<void(bool)> callback = {});

    void SetDebugMode(bool enabled);
    /// The name under which the maker's servers know this build.
    void SetPlatformName(Text platform_name);
    void SetProductionAppId(Text app_id);

    // The platform's own cipher, which is not the shared storage's; empty where it has none.
    std::string EncryptAES256(Text data) { return quillTools->encryptAES256(data); }
    std::string DecryptAES256(Text data) { return quillTools->decryptAES256(data); }

    /// Answered by `onReceivedDeviceAppSetId`.
    void RequestDeviceId() { quillTools->RequestDeviceId(); }
    /// Answered by `onReceivedInstallReferer`: at once, if the referrer has been saved before.
    void RequestInstallReferer();
    /// Whether the app's package declares this entry.
    bool ContainsDataInPackage(Text data) { return quillTools->ContainsDataInPackage(data); }
    // Megabytes; -1 if unknown.
    int GetCurrentlyUsedMemory() { return quillTools->GetCurrentlyUsedMemory(); }
    int GetTotalAvailableMemory() { return quillTools->GetTotalAvailableMemory(); }
    std::string GetSharedPrefValue(Text key) { return quillTools->GetSharedPrefsValue(key); }
    std::string GetSharedStoragePath() { return quillTools->GetSharedStoragePath(); }

    void TrackSubscriptionInstall(Text tracking_url) { quillTools->TrackSubscriptionInstall(tracking_url); }
    void TrackSubscriptionClick(Text ad_bundle_id, Text referrer);
    void SaveInstallTracker(const InstallTrackerData& data) { quillTools->SaveInstallTracker(data); }
    /// None when the bridge has no answer.
    std::optional<std::vector<InstallTrackerData>> GetInstallTrackerByTarget(Text target);
    void RemoveInstallTackerByTarget(Text target) { quillTools->RemoveInstallTackerByTarget(target); }
    void RemoveInstallTackerBySource(Text source) { quillTools->RemoveInstallTackerBySource(source); }
    /// Unix seconds.
    void RemoveInstallTackerOlderThan(std::int64_t time) { quillTools->RemoveInstallTackerOlderThan(time); }
    /// Reports an install that a tracker announced.
    static void SendEvent(const InstallTrackerData& data);

    /// Takes the JSON text of a `QuillToolsEventData`; throws if it is malformed.
    void OnReceiveNativeEvent(Text key_value_pair);
    void TryInvokeEvent(Text event_key, Text event_value);

    void OnCreate() override;
    void OnFirstRun() override;

    /// The shared storage's cipher, with the key that every app of the maker uses.
    AES aes;

private:
    void InitInstallTracker();
    bool ReceiveInstallReferer(Text referrer);
    bool ReceiveAsyncValue(Text json);

    void Enqueue(Text key, engine::Routine operation);
    engine::Routine RunQueue(std::string key);
    engine::Routine Read(std::string key, std::function<void(Text)> callback, std::string default_value);
    engine::Routine Write(std::string key, std::string value, std::function<void(bool)> callback);
    engine::Future<std::optional<std::string>> EncryptInBackground(Text text) const;
    engine::Task<std::string> AwaitAnswer(std::string_view operation, std::string encrypted_key);
};

} // namespace quillora
