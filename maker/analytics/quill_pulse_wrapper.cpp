#include "maker/analytics/quill_pulse_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/scenes.hpp"
#include "maker/analytics/client/event_sender.hpp"
#include "maker/analytics/client/logger.hpp"
#include "maker/analytics/debug/quill_pulse_tab_layout.hpp"
#include "maker/analytics/events/default_events.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/config/generator_constants.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/base/system/time_utils.hpp"

#include <algorithm>
#include <deque>

namespace quillora::pulse {
namespace {

using engine::LogLevel;

constexpr engine::Seconds POLL_INTERVAL = 0.1F;
constexpr int DEFAULT_MIN_CLICKS = 3;
constexpr float DEFAULT_MIN_SESSION_LENGTH = 5;
/// While no configuration arrives events are only held, so the oldest give way to keep memory level.
constexpr std::size_t MAX_CACHED_EVENTS = 500;
/// A fault that repeats every frame would otherwise pile up texts that only the first few explain.
constexpr std::size_t MAX_PENDING_CRASHES = 32;

engine::Ref<QuillPulseWrapper> instance;
std::optional<QuillPulseConfig> appliedConfig;
InstallIdentity identity;
std::vector<QuillPulseEvent> cachedEvents;
bool installSourceLoaded = false;
bool deviceIdLoaded = false;
bool initialized = false;
double timer = 0;
double realtimeOffset = 0;
/// Exceptions logged before initialisation, oldest first, and the one routine that sends them once it comes.
std::deque<std::string> pendingCrashes;
engine::RoutineHandle crashSender;

void LogLoading(void (*log)(std::string_view), std::string_view text) {
    log(fmt::format("QuillPulseWrapper::LoadConfig(string) - {}", text));
}

void LogApplying(void (*log)(std::string_view), std::string_view text) {
    log(fmt::format("QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig) - {}", text));
}

void OnConfigDownloaded(const std::string& link, const engine::HttpResponse& response) {
    if (!response.Ok()) {
        LogLoading(Logger::LogError, "Could not download config\n" + response.body);
        return;
    }
    std::string error;
    auto config = engine::ParseRecord<QuillPulseConfig>(response.body, &error);
    if (!config) {
        LogLoading(Logger::LogError, error);
        return;
    }
    engine::StartAsync(QuillPulseWrapper::OnConfigLoaded(std::move(*config)));
    DefaultEvents::TrackQuillpulseConfigLoaded(link, static_cast<int>(realtimeOffset * 1000));
}

void RaiseInitialized() {
    // The event catches what its subscribers throw and hands it to the engine's log.
    const engine::Lifetime raising;
    engine::Log::Received().Subscribe(raising, [](LogLevel level, std::string_view text, std::string_view) {
        if (level == LogLevel::Exception) {
            LogApplying(Logger::LogError, fmt::format("OnLoad Exception\n{}", text));
        }
    });
    QuillPulseWrapper::onInitialized.Raise();
}

void SendAppStartEvents() {
    if (SavedData::first_run) {
        DefaultEvents::TrackFirstOpen();
    }
    DefaultEvents::TrackAppOpen();
}

void TrackException(const std::string& text) {
    DefaultEvents::TrackException(text, engine::Scenes::CurrentName());
}

engine::Routine SendPendingCrashesOnceInitialized() {
    co_await engine::WaitUntil(QuillPulseWrapper::IsInitialized);
    // Tracking may log again; whatever arrives meanwhile is sent at once.
    for (const std::string& text : std::exchange(pendingCrashes, {})) {
        TrackException(text);
    }
}

void HandleLog(LogLevel level, std::string_view logString, std::string_view stackTrace) {
    if (level != LogLevel::Exception) {
        return;
    }
    std::string text = fmt::format("{}\n{}", logString, stackTrace);
    if (QuillPulseWrapper::IsInitialized()) {
        TrackException(text);
        return;
    }
    if (pendingCrashes.size() == MAX_PENDING_CRASHES) {
        pendingCrashes.pop_front();
    }
    pendingCrashes.push_back(std::move(text));
    if (!crashSender) {
        crashSender = engine::StartAsync(SendPendingCrashesOnceInitialized());
    }
}

} // namespace

void QuillPulseWrapper::OnGameOpened() {
    engine::Log::Received().Subscribe(engine::Owner::Process(), HandleLog);
    QuillTools::onReceivedANR.Subscribe(engine::Owner::Process(), HandleANR);
}

bool QuillPulseWrapper::IsInitialized() {
    return initialized;
}

QuillPulseConfig* QuillPulseWrapper::Config() {
    return appliedConfig ? &*appliedConfig : nullptr;
}

EventConfig* QuillPulseWrapper::GetConfigForEvent(std::string_view eventName) {
    if (!appliedConfig) {
        return nullptr;
    }
    const std::vector<EventConfig*> events = appliedConfig->AllEvents();
    const auto found = std::ranges::find(events, eventName, &EventConfig::ev);
    return found == events.end() ? nullptr : *found;
}

std::int64_t QuillPulseWrapper::UserID() {
    return InstallIdentity::SavedUserId();
}

double QuillPulseWrapper::UserPercentage() {
    return InstallIdentity::SavedPercentage();
}

std::string QuillPulseWrapper::UserPercentageString() {
    return FormatDouble(UserPercentage());
}

void QuillPulseWrapper::SetUserEventsPercentage(double percentage) {
    identity.userEventsPercentage = static_cast<float>(std::clamp(percentage, 0.0, 1.0));
    InstallIdentity::SavePercentage(identity.userEventsPercentage);
}

double QuillPulseWrapper::GameplayTimer() {
    return timer;
}

float QuillPulseWrapper::RealtimeSinceStartup() {
    return static_cast<float>(engine::Time::RealNow() - realtimeOffset);
}

void QuillPulseWrapper::TryTrackEvent(std::string eventName, std::optional<EventParameters> json, EventType eventType,
                                      SendResultAction action, bool trimmed) {
    Logger::LogInfo(fmt::format("QuillPulseWrapper::TryTrackEvent(QuillPulseEvent) - {}, {}", eventName,
                                initialized ? "Sending instantly" : "Adding to cache and will be sent later."));
    QuillPulseEvent event{.eventName = std::move(eventName),
                          .eventParameters = std::move(json),
                          .eventType = eventType,
                          .sendResultAction = std::move(action),
                          .isTrimmed = trimmed,
                          .realtimeSinceStartup = RealtimeSinceStartup()};
    if (initialized) {
        EventSender(*appliedConfig, identity).SendEvent(std::move(event));
    } else {
        if (cachedEvents.size() == MAX_CACHED_EVENTS) {
            cachedEvents.erase(cachedEvents.begin());
        }
        cachedEvents.push_back(std::move(event));
    }
}

void QuillPulseWrapper::LoadConfig(const std::string& link) {
    LogLoading(Logger::LogInfo, "Config Link\n" + link);
    engine::Http::Send({.url = link},
                       [link](const engine::HttpResponse& response) { OnConfigDownloaded(link, response); });
}

engine::Routine QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig config) {
    if (!config.IsValid()) {
        LogApplying(Logger::LogError, "Config is null");
        co_return;
    }
    if (appliedConfig) {
        LogApplying(Logger::LogError, "Config is not null, package is already initialized!");
        co_return;
    }
    appliedConfig = std::move(config);
    appliedConfig->UpdateEventThrottling();
    identity.userID = UserID();
    identity.userEventsPercentage = UserPercentage();

    while (ABTesting::State() == ABTesting::STATE_INITIALIZING) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    if (ABTesting::State() == ABTesting::STATE_ENABLED && ABTesting::test_id != 0) {
        identity.abTestId = ABTesting::test_id;
        identity.abTestVariantId = ABTesting::variant_id;
    }
    realtimeOffset = engine::Time::RealNow();
    identity.appVersion = InstallIdentity::VersionCode(SystemUtils::GetAppVersion());
    identity.installTimestamp = static_cast<std::int64_t>(SavedData::first_launch_timestamp) * 1000;

    while (!installSourceLoaded || !deviceIdLoaded) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    LogApplying(Logger::LogInfo, "Package initialized");
    initialized = true;
    RaiseInitialized();
    EventSender(*appliedConfig, identity).TrySendCachedEvents(std::exchange(cachedEvents, {}));
}

void QuillPulseWrapper::OnCreate() {
    if (BecomeSoleInstance(instance, *this)) {
        LoadConfig(fmt::format("{}?app_id={}&platform={}", _configUrl, GeneratorConstants::APP_ID,
                               PlatformUtils::GetCurrentPlatformName()));
    }
}

void QuillPulseWrapper::OnFirstRun() {
    SDKDebug::InitDebugService(ServiceName::QuillPulse);
    RequestInstallFacts();
    SendAppStartEvents();
    DebugConsole::AddTab("QuillPulse", BuildQuillPulseTab);
}

void QuillPulseWrapper::OnUpdate() {
    timer += TimeUtils::capped_unscaled_delta_time();
    if (!_sessionStartTracked) {
        TryTrackSessionStart();
    }
}

void QuillPulseWrapper::OnPause(bool paused) {
    if (paused) {
        DefaultEvents::TrackGameplayTime(SavedData::total_play_time, timer);
    }
}

void QuillPulseWrapper::HandleANR(const std::string& /*text*/) {
    DefaultEvents::TrackANR();
}

void QuillPulseWrapper::OnReceivedInstallReferrer(const InstallRefererData& data) {
    QuillTools::onReceivedInstallReferer.Unsubscribe(this);
    if (!data.source.empty()) {
        identity.installSource = data;
    }
    installSourceLoaded = true;
}

void QuillPulseWrapper::OnReceivedDeviceID(const std::string& id) {
    QuillTools::onReceivedDeviceAppSetId.Unsubscribe(this);
    identity.deviceId = id;
    deviceIdLoaded = true;
}

void QuillPulseWrapper::RequestInstallFacts() {
    QuillTools::onReceivedInstallReferer.Subscribe(this, &QuillPulseWrapper::OnReceivedInstallReferrer);
    QuillTools::Instance()->RequestInstallReferer();
    QuillTools::onReceivedDeviceAppSetId.Subscribe(this, &QuillPulseWrapper::OnReceivedDeviceID);
    QuillTools::Instance()->RequestDeviceId();
}

void QuillPulseWrapper::TryTrackSessionStart() {
    if (engine::Input::PrimaryWentDown()) {
        ++_clickCount;
    }
    const EventConfig* entry = initialized ? GetConfigForEvent(DefaultEvents::EVENT_NAME_SESSION_START) : nullptr;
    if (entry && _clickCount >= entry->GetInt("minClicks", DEFAULT_MIN_CLICKS) &&
        timer >= entry->GetFloat("minSessionLength", DEFAULT_MIN_SESSION_LENGTH)) {
        _sessionStartTracked = true;
        DefaultEvents::TrackSessionStart();
    }
}

} // namespace quillora::pulse
