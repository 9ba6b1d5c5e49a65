#include "maker/base/native/quill_tools.hpp"

#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/native/quill_tools_android.hpp"
#include "maker/base/native/quill_tools_dummy.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora {
namespace {

using engine::Log;
using EventData = QuillToolsEventData;

constexpr std::chrono::hours INSTALL_TRACKER_LIFE(72);

std::unique_ptr<IQuillToolsNativeBridge> MakeBridge() {
    if (IToolsPlugin::installed) {
        return std::make_unique<QuillToolsAndroid>(*IToolsPlugin::installed);
    }
    return std::make_unique<QuillToolsDummy>();
}

} // namespace

QuillTools::QuillTools() : aes(BaseSettings::Current().shared_storage) {}

void QuillTools::OnCreate() {
    if (BecomeSoleInstance(instance, *this)) {
        quillTools = MakeBridge();
        Init();
    }
}

void QuillTools::Init() {
    if (!isInitialized) {
        receivedAsyncValues.clear();
        quillTools->Init(GetNode().Name());
        SetPlatformName(PlatformUtils::GetCurrentPlatformName("android"));
        SetProductionAppId(AppConfig::production_app_id);
        isInitialized = true;
    }
    InitInstallTracker();
}

void QuillTools::OnFirstRun() {
    SDKDebug::InitDebugService(ServiceName::QuillTools);
    if (SDKDebug::IsServiceInTestMode(ServiceName::QuillTools)) {
        SetDebugMode(true);
    }
}

void QuillTools::SetValue(Text key, Text value) {
    const auto stored_key = aes.Encrypt(key);
    const auto stored_value = aes.Encrypt(value);
    if (stored_key && stored_value) {
        quillTools->SetValue(*stored_key, *stored_value);
    }
}

std::string QuillTools::GetValue(Text key, Text default_value) {
    const auto stored_key = aes.Encrypt(key);
    if (!stored_key) {
        return default_value;
    }
    return aes.Decrypt(quillTools->GetValue(*stored_key, default_value)).value_or(default_value);
}

void QuillTools::RemoveValue(Text key) {
    if (const auto stored_key = aes.Encrypt(key)) {
        quillTools->RemoveValue(*stored_key);
    }
}

void QuillTools::GetValueAsync(Text key, std::function<void(Text)> callback, Text default_value) {
    Enqueue(key, Read(key, std::move(callback), default_value));
}

void QuillTools::SetValueAsync(Text key, Text value, std::function<void(bool)> callback) {
    Enqueue(key, Write(key, value, std::move(callback)));
}

void QuillTools::Enqueue(Text key, engine::Routine operation) {
    const auto [queue, was_idle] = pending_operations.try_emplace(key);
    queue->second.push_back(std::move(operation));
    if (was_idle) {
        engine::StartAsync(this, RunQueue(key));
    }
}

engine::Routine QuillTools::RunQueue(std::string key) {
    std::deque<engine::Routine>& queue = pending_operations.at(key);
    while (!queue.empty()) {
        engine::Routine operation = std::move(queue.front());
        queue.pop_front();
        try {
            co_await operation;
        } catch (...) {
            Log::CurrentException();
        }
    }
    pending_operations.erase(key);
}

engine::Routine QuillTools::Read(std::string key, std::function<void(Text)> callback, std::string default_value) {
    auto encryption = EncryptInBackground(key);
    const std::optional<std::string> stored_key = co_await encryption;
    std::optional<std::string> value;
    if (stored_key) {
        quillTools->GetValueAsync(*stored_key, default_value);
        auto answer = AwaitAnswer(QuillToolsAsyncData::EVENT_GET, *stored_key);
        const std::string stored_value = co_await answer;
        auto decryption = engine::InBackground([aes = aes, stored_value] { return aes.Decrypt(stored_value); });
        value = co_await decryption;
        co_await engine::NextFrame();
    }
    // A key that cannot be encrypted still gets its answer, the default, so that the caller is not left waiting.
    callback(value.value_or(default_value));
}

engine::Routine QuillTools::Write(std::string key, std::string value, std::function<void(bool)> callback) {
    auto key_encryption = EncryptInBackground(key);
    auto value_encryption = EncryptInBackground(value);
    const std::optional<std::string> stored_key = co_await key_encryption;
    const std::optional<std::string> stored_value = co_await value_encryption;
    const bool encrypted = stored_key && stored_value;
    if (encrypted) {
        quillTools->SetValueAsync(*stored_key, *stored_value);
        auto answer = AwaitAnswer(QuillToolsAsyncData::EVENT_SET, *stored_key);
        co_await answer;
        co_await engine::NextFrame();
    }
    // A pair that cannot be encrypted is not stored, and the caller hears so rather than a success.
    engine::CallOnce(callback, encrypted);
}

engine::Future<std::optional<std::string>> QuillTools::EncryptInBackground(Text text) const {
    return engine::InBackground([aes = aes, text] { return aes.Encrypt(text); });
}

engine::Task<std::string> QuillTools::AwaitAnswer(std::string_view operation, std::string encrypted_key) {
    const auto is_ours = [&](const QuillToolsAsyncData& answer) {
        return answer.operation == operation && answer.key == encrypted_key;
    };
    while (std::ranges::none_of(receivedAsyncValues, is_ours)) {
        co_await engine::NextFrame();
    }
    const auto answer = std::ranges::find_if(receivedAsyncValues, is_ours);
    std::string value = std::move(answer->value);
    receivedAsyncValues.erase(answer);
    co_return value;
}

void QuillTools::RequestInstallReferer() {
    if (const auto saved = InstallRefererData::TryGetFromSavedData()) {
        onReceivedInstallReferer.Raise(*saved);
    } else {
        quillTools->RequestInstallReferer();
    }
}

void QuillTools::SetDebugMode(bool enabled) {
    quillTools->SetDebugMode(enabled);
}

void QuillTools::SetPlatformName(Text platform_name) {
    quillTools->SetPlatformName(platform_name);
}

void QuillTools::SetProductionAppId(Text app_id) {
    quillTools->SetProductionAppId(app_id);
}

void QuillTools::TrackSubscriptionClick(Text ad_bundle_id, Text referrer) {
    quillTools->TrackSubscriptionClick(ad_bundle_id, referrer);
}

std::optional<std::vector<InstallTrackerData>> QuillTools::GetInstallTrackerByTarget(Text target) {
    const std::string answer = quillTools->GetInstallTrackerByTarget(target);
    if (answer.empty()) {
        return std::nullopt;
    }
    return engine::ParseRecord<std::vector<InstallTrackerData>>(answer);
}

void QuillTools::SendEvent(const InstallTrackerData& data) {
    QuillPulseListener::TrackInstall(data);
}

void QuillTools::InitInstallTracker() {
    if (!SavedData::first_run) {
        return;
    }
    RemoveInstallTackerOlderThan((engine::DateTime::UtcNow() - INSTALL_TRACKER_LIFE).UnixSeconds());
    const std::string bundle_id = SystemUtils::GetBundleID();
    if (const auto trackers = GetInstallTrackerByTarget(bundle_id); trackers && !trackers->empty()) {
        SendEvent(trackers->front());
    }
    RemoveInstallTackerByTarget(bundle_id);
}

void QuillTools::OnReceiveNativeEvent(Text key_value_pair) {
    if (key_value_pair.empty()) {
        return;
    }
    const EventData event = Utils::ParseEventJson(key_value_pair);
    if (!event.key.empty()) {
        TryInvokeEvent(event.key, event.value);
    }
}

void QuillTools::TryInvokeEvent(Text event_key, Text event_value) {
    bool understood = true;
    if (event_key == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
        onReceivedDeviceAppSetId.Raise(event_value);
    } else if (event_key == EVENT_ON_RECEIVED_INSTALL_REFERER) {
        understood = ReceiveInstallReferer(event_value);
    } else if (event_key == EVENT_ON_RECEIVED_VALUE_ASYNC) {
        understood = ReceiveAsyncValue(event_value);
    } else if (event_key == EVENT_ON_RECEIVED_ANR) {
        onReceivedANR.Raise(event_value);
    } else {
        Log::Warning("Event not registered. Received Key = {}, Values = {}.", event_key, event_value);
    }
    if (!understood) {
        Log::Error("Failed invoking '{}' event. Too few event arguments provided.", event_key);
    }
}

bool QuillTools::ReceiveInstallReferer(Text referrer) {
    if (referrer.empty()) {
        onReceivedInstallReferer.Raise({});
        return true;
    }
    const std::optional<InstallRefererData> data = InstallRefererData::Parse(referrer);
    if (data) {
        data->Save();
        onReceivedInstallReferer.Raise(*data);
    }
    return data.has_value();
}

bool QuillTools::ReceiveAsyncValue(Text json) {
    const auto answer = engine::ParseRecord<QuillToolsAsyncData>(json);
    if (answer) {
        receivedAsyncValues.push_back(*answer);
    }
    return answer.has_value();
}

QuillToolsEventData Utils::ParseEventJson(const std::string& key_value_pair) {
    std::string error;
    std::optional<EventData> event = engine::ParseRecord<EventData>(key_value_pair, &error);
    return event ? std::move(*event) : throw std::runtime_error("Malformed native event: " + error);
}

} // namespace quillora
