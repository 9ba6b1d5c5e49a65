/*
 * Runs the analytics client: it loads a configuration, gates events against it and posts the
 * accepted ones as JSON. OnCreate starts the download, and OnConfigLoaded then waits for the A/B
 * test state, the install source and the device id before it sets initialized. Until then
 * TryTrackEvent only holds events; afterwards SendEvent takes them through CanSendEvent,
 * PopulateEvent, GeneratePostParam and RequestAsync in that order. TrySendCachedEvents does the
 * same for the held ones, as a single batch. The state lives in shared members, so config must be
 * set before the sending steps run.
 */
#include "maker/analytics/quill_pulse_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "maker/analytics/client/install_identity.hpp"
#include "maker/analytics/client/logger.hpp"
#include "maker/analytics/debug/quill_pulse_package_versions.hpp"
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
#include <ranges>

namespace quillora::pulse {
namespace {

using engine::LogLevel;

constexpr engine::Seconds POLL_INTERVAL = 0.1F;
constexpr int DEFAULT_MIN_CLICKS = 3;
constexpr float DEFAULT_MIN_SESSION_LENGTH = 5;
/// While no configuration arrives events are only held, so the oldest give way to keep memory level.
constexpr std::size_t MAX_CACHED_EVENTS = 500;
/// After a failed download nothing initialises the client again, so a fault that repeats every frame would otherwise
/// keep a waiting crash per frame for the rest of the process. The oldest give way.
constexpr std::size_t MAX_WAITING_CRASHES = 32;

/// The crashes logged before initialisation that still wait to be sent, oldest first.
std::deque<engine::RoutineHandle> waitingCrashes;

void LogLoading(void (*log)(std::string_view), std::string_view text) {
    log(fmt::format("QuillPulseWrapper::LoadConfig(string) - {}", text));
}

void LogApplying(void (*log)(std::string_view), std::string_view text) {
    log(fmt::format("QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig) - {}", text));
}

bool Refuse(const QuillPulseEvent& event, SendResult result, std::string_view why) {
    Logger::LogError(fmt::format("QuillPulseWrapper::CanSendEvent(QuillPulseEvent) - {}{}", event.eventName, why));
    event.InvokeResultAction(result);
    return false;
}

void RaiseInitialized() {
    QuillPulseWrapper::onInitialized.RaiseCatching([] {
        std::string text;
        try {
            // Rethrows the exception now being handled to learn its type. This works only while a
            // catch is active, as a bare throw elsewhere ends the process.
            throw;
        } catch (const std::exception& exception) {
            text = exception.what();
        } catch (...) {
            text = "Unknown exception";
        }
        LogApplying(Logger::LogError, fmt::format("OnLoad Exception\n{}", text));
    });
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

// Takes the text by value: the routine outlives its caller, and a reference could dangle after the
// first wait.
engine::Routine SendCrashOnceInitialized(std::string text) {
    co_await engine::WaitUntil(QuillPulseWrapper::IsInitialized);
    TrackException(text);
}

void WaitToSendCrash(std::string text) {
    // Handles of ended routines go first, so that only crashes still waiting count towards the
    // limit of 32; a 33rd then stops and replaces the oldest.
    std::erase_if(waitingCrashes, [](const engine::RoutineHandle& crash) { return !crash; });
    if (waitingCrashes.size() == MAX_WAITING_CRASHES) {
        waitingCrashes.front().Stop();
        waitingCrashes.pop_front();
    }
    waitingCrashes.push_back(engine::StartAsync(SendCrashOnceInitialized(std::move(text))));
}

} // namespace

void QuillPulseWrapper::HandleLog(LogLevel type, std::string_view logString, std::string_view stackTrace) {
    if (type != LogLevel::Exception) {
        return;
    }
    std::string text = fmt::format("{}\n{}", logString, stackTrace);
    if (QuillPulseWrapper::IsInitialized()) {
        TrackException(text);
        return;
    }
    WaitToSendCrash(std::move(text));
}

void QuillPulseWrapper::OnGameOpened() {
    engine::Log::Received().Subscribe(engine::Owner::Process(), &QuillPulseWrapper::HandleLog);
    QuillTools::onReceivedANR.Subscribe(engine::Owner::Process(), HandleANR);
}

bool QuillPulseWrapper::IsInitialized() {
    return initialized;
}

// Can be non-null while IsInitialized is still false, because OnConfigLoaded stores the
// configuration before its waits. The pointer leads into the shared object and ends with it, for
// instance when a failed download resets config.
QuillPulseConfig* QuillPulseWrapper::Config() {
    return config ? &*config : nullptr;
}

// The list from AllEvents is local, but its pointers lead to entries that outlive it, so changes
// made through the result, as by UpdateStats, last. If a name occurs twice the first entry wins.
EventConfig* QuillPulseWrapper::GetConfigForEvent(std::string_view eventName) {
    if (!config) {
        return nullptr;
    }
    const std::vector<EventConfig*> events = config->AllEvents();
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
    return FormatDouble(UserPercentage(), DOUBLE_FORMAT_TEXT);
}

// Clamps first, so 1.7 is kept as 1. Both copies are written: the member is what CanSendEvent
// reads, and the saved one is what OnConfigLoaded reads back, so a value set before the
// configuration arrives is not lost.
void QuillPulseWrapper::SetUserEventsPercentage(double percentage) {
    userEventsPercentage = static_cast<float>(std::clamp(percentage, 0.0, 1.0));
    InstallIdentity::SavePercentage(userEventsPercentage);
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
    QuillPulseEvent event{.realtimeSinceStartup = RealtimeSinceStartup(),
                          .eventName = std::move(eventName),
                          .eventParameters = std::move(json),
                          .eventType = eventType,
                          .sendResultAction = std::move(action),
                          .isTrimmed = trimmed};
    if (initialized) {
        SendEvent(std::move(event));
    } else {
        if (cachedEvents.size() == MAX_CACHED_EVENTS) {
            cachedEvents.erase(cachedEvents.begin());
        }
        cachedEvents.push_back(std::move(event));
    }
}

void QuillPulseWrapper::SendEvent(QuillPulseEvent event) {
    if (!CanSendEvent(event)) {
        return;
    }
    PopulateEvent(event);
    // The body is a finished copy before the sender's callback runs. That callback may track
    // another event, which clears and refills stringBuilder and the JSON buffer without touching
    // this body.
    std::string body = GeneratePostParam({&event, 1});
    event.InvokeResultAction(SendResult::Success);
    Logger::LogInfo("QuillPulseWrapper::SendEvent(QuillPulseEvent) - " + event.eventName + ", event sent.");
    RequestAsync(body);
}

// More than a test: a yes also counts the event through UpdateStats, so call it once per event to
// be sent. Before initialisation it says no without telling the sender; every later refusal
// reports its reason.
bool QuillPulseWrapper::CanSendEvent(const QuillPulseEvent& event) {
    if (!initialized) {
        return false;
    }
    // Uses the clock of now, not the event's own time, so held events are judged by the session
    // length at sending.
    if (RealtimeSinceStartup() > config->maxSessionLength) {
        return Refuse(event, SendResult::FailedSessionTooLong, ", Session is too long!");
    }
    if (event.eventType == EventType::defaultEvent && !config->defaultEventsEnabled) {
        return Refuse(event, SendResult::FailedEventTypeDisabled, ", Default events disabled!");
    }
    if (event.eventType == EventType::customEvent && !config->customEventsEnabled) {
        return Refuse(event, SendResult::FailedEventTypeDisabled, ", Custom events disabled!");
    }
    EventConfig* entry = GetConfigForEvent(event.eventName);
    if (!entry) {
        return Refuse(event, SendResult::FailedEventConfigDoesNotExist, ", Cannot send event!\nEvent config is null");
    }
    if (SendResult reason{}; !entry->CanSend(userEventsPercentage, reason)) {
        Logger::LogError(fmt::format("{0}::{1}(QuillPulseEvent) - {2}, Cannot send event!\n{3}", "QuillPulseWrapper",
                                     "CanSendEvent", event.eventName, engine::NameOf(reason)));
        event.InvokeResultAction(reason);
        return false;
    }
    // A negative mp means no limit. With mp at 3, three parameters pass and four are refused; with
    // 0 a single one is too many.
    if (entry->mp >= 0 && event.eventParameters && std::ssize(*event.eventParameters) > entry->mp) {
        return Refuse(event, SendResult::FailedParameterCountExceeded,
                      ", Cannot send event! Optional parameters count is higher than allowed!");
    }
    // Comes last, so that a refused event is not counted.
    entry->UpdateStats(event);
    return true;
}

void QuillPulseWrapper::PopulateEvent(QuillPulseEvent& event) {
    event.SetInstallSourceData(installSource);
    event.installTimeStamp = installTimestamp;
    event.appID = GeneratorConstants::APP_ID;
    event.appVersionCode = appVersion;
    event.sessionNumber = std::to_string(SavedData::session_num);
    event.country = config->country;
    event.platform = config->platformId;
    event.majorVersion = majorVersion;
    event.minorVersion = minorVersion;
    event.userID = userID;
    event.abTestId = abTestId;
    event.abTestVariantId = abTestVariantId;
    event.deviceID = deviceId;
    // The event's seconds are added to the configuration's time in milliseconds: 5000000 and 2.5 s
    // give 5002500. The cast drops any fraction of a millisecond.
    event.timeStamp =
        std::to_string(config->timestamp + static_cast<std::int64_t>(event.realtimeSinceStartup * 1000.0F));
    event.userParameters = {{"m", "n"}};
}

// Builds {"value_schema": "s","records": [{"value":{...}},{"value":{...}}]}, without the first
// field when the schema is empty. It reads config, which must be set. The result is a copy, so the
// buffer keeps its capacity for the next call.
std::string QuillPulseWrapper::GeneratePostParam(std::span<const QuillPulseEvent> events) {
    stringBuilder.clear();
    stringBuilder += '{';
    if (!config->value_schema.empty()) {
        stringBuilder +=
            fmt::format(R"("value_schema": "{}",)", DefaultEvents::EscapeStringForJson(config->value_schema));
    }
    stringBuilder += R"("records": [)";
    std::string_view separator;
    for (const QuillPulseEvent& event : events) {
        stringBuilder += fmt::format(R"({}{{"value":{}}})", std::exchange(separator, ","), event.ToJson());
    }
    stringBuilder += "]}";
    return stringBuilder;
}

// Posts and forgets: the reply is only logged, and nothing here sends a failed request again.
void QuillPulseWrapper::RequestAsync(const std::string& body) {
    Logger::LogRequest("QuillPulseWrapper::RequestAsync(String)\n" + body);
    engine::Http::Send({.url = config->trackingEndpoint, .json = body}, [](const engine::HttpResponse& response) {
        Logger::LogInfo("QuillPulseWrapper::RequestAsync(String) Response:\n" + response.body);
    });
}

void QuillPulseWrapper::TrySendCachedEvents() {
    std::vector<QuillPulseEvent> batch;
    // Goes from newest to oldest, so that where a limit lets only some through, the newest win:
    // with room for two of A, B, C it takes C and B, and the reversal below restores B, C. As
    // initialized is already true, an event tracked by a refusal's callback goes straight to
    // SendEvent and does not change cachedEvents during the walk.
    for (QuillPulseEvent& event : std::views::reverse(cachedEvents)) {
        if (CanSendEvent(event)) {
            PopulateEvent(batch.emplace_back(std::move(event)));
        }
    }
    // The refused ones go too; CanSendEvent has already told their senders.
    cachedEvents.clear();
    std::ranges::reverse(batch);
    Logger::LogInfo(
        fmt::format("{0}::{1}() - sending {2} events", "QuillPulseWrapper", "TrySendCachedEvents", batch.size()));
    if (batch.empty()) {
        return;
    }
    const std::string body = GeneratePostParam(batch);
    for (const QuillPulseEvent& event : batch) {
        event.InvokeResultAction(SendResult::Success);
    }
    RequestAsync(body);
}

// A failed download clears the stored configuration, while a body that does not parse leaves it as
// it was. The local config further down hides the shared member of that name.
void QuillPulseWrapper::OnConfigDownloaded(const std::string& link, const engine::HttpResponse& response) {
    if (!response.Ok()) {
        LogLoading(Logger::LogError, "Could not download config\n" + response.body);
        config.reset();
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

void QuillPulseWrapper::LoadConfig(const std::string& link) {
    LogLoading(Logger::LogInfo, "Config Link\n" + link);
    engine::Http::Send({.url = link},
                       [link](const engine::HttpResponse& response) { OnConfigDownloaded(link, response); });
}

// The parameter hides the shared config, hence the qualified name for the member. It is taken by
// value because the routine goes on after its caller has returned.
engine::Routine QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig config) {
    if (!config.IsValid()) {
        Logger::LogError("QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig) - Config is null");
        co_return;
    }
    if (QuillPulseWrapper::config) {
        Logger::LogError("QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig) - Config is not null, package is already "
                         "initialized!");
        co_return;
    }
    stringBuilder.reserve(QuillPulseEvent::STRING_BUILDER_LENGTH);
    QuillPulseWrapper::config = std::move(config);
    QuillPulseWrapper::config->UpdateEventThrottling();
    userID = UserID();
    userEventsPercentage = UserPercentage();

    while (ABTesting::State() == ABTesting::STATE_INITIALIZING) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    // A test id of 0 counts as no test; both ids are then absent and their keys stay out of the
    // JSON.
    if (ABTesting::State() == ABTesting::STATE_ENABLED && ABTesting::test_id != 0) {
        abTestId = ABTesting::test_id;
        abTestVariantId = ABTesting::variant_id;
    } else {
        abTestId.reset();
        abTestVariantId.reset();
    }
    majorVersion = QuillPulsePackageVersions::GetMajorVersion();
    minorVersion = QuillPulsePackageVersions::GetMinorVersion();
    // Session time counts from here: RealtimeSinceStartup restarts at 0, and maxSessionLength is
    // measured from this point.
    realtimeOffset = engine::Time::RealNow();
    appVersion = InstallIdentity::VersionCode(SystemUtils::GetAppVersion());
    installTimestamp = std::to_string(static_cast<std::int64_t>(SavedData::first_launch_timestamp) * 1000);

    // The flags are set by the handlers that RequestInstallFacts subscribes. Events stay held
    // until both are up, so that none goes out before the answers are in.
    while (!installSourceLoaded || !deviceIdLoaded) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    Logger::LogInfo("QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig) - Package initialized");
    // Must be set before the two calls below. Subscribers may ask IsInitialized or track events,
    // and CanSendEvent would otherwise turn down all held events, which TrySendCachedEvents then
    // clears. Events that subscribers track leave ahead of the held ones.
    initialized = true;
    RaiseInitialized();
    TrySendCachedEvents();
}

void QuillPulseWrapper::OnCreate() {
    if (BecomeSoleInstance(instance, *this)) {
        LoadConfig(fmt::format("{}?app_id={}&platform={}", CONFIG_URL, GeneratorConstants::APP_ID,
                               PlatformUtils::GetCurrentPlatformName()));
    }
}

void QuillPulseWrapper::OnFirstRun() {
    SDKDebug::InitDebugService(ServiceName::QuillPulse);
    RequestInstallFacts();
    SendAppStartEvents();
    if (engine::Templates::Exists(DEBUG_TAB_GAME_OBJECT_NAME)) {
        DebugConsole::AddTab(
            "QuillPulse", [](engine::Node& tab) { engine::Templates::Instantiate(DEBUG_TAB_GAME_OBJECT_NAME, tab); });
    }
}

void QuillPulseWrapper::OnUpdate() {
    timer += TimeUtils::capped_unscaled_delta_time();
    if (!sessionStartTracked) {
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

// The flag goes up even when the source is empty, because OnConfigLoaded waits for an answer, not
// for data. An empty source leaves installSource as it was.
void QuillPulseWrapper::OnReceivedInstallReferrer(const InstallRefererData& data) {
    QuillTools::onReceivedInstallReferer.Unsubscribe(this);
    if (!data.source.empty()) {
        installSource = data;
    }
    installSourceLoaded = true;
}

void QuillPulseWrapper::OnReceivedDeviceID(const std::string& id) {
    QuillTools::onReceivedDeviceAppSetId.Unsubscribe(this);
    deviceId = id;
    deviceIdLoaded = true;
}

void QuillPulseWrapper::RequestInstallFacts() {
    // Subscribes before asking, so that an answer given during the request itself is not missed.
    QuillTools::onReceivedInstallReferer.Subscribe(this, &QuillPulseWrapper::OnReceivedInstallReferrer);
    QuillTools::Instance()->RequestInstallReferer();
    QuillTools::onReceivedDeviceAppSetId.Subscribe(this, &QuillPulseWrapper::OnReceivedDeviceID);
    QuillTools::Instance()->RequestDeviceId();
}

void QuillPulseWrapper::TryTrackSessionStart() {
    if (engine::Input::PrimaryWentDown()) {
        ++clickCount;
    }
    const EventConfig* entry = initialized ? GetConfigForEvent(DefaultEvents::EVENT_NAME_SESSION_START) : nullptr;
    // Clicks and play time add up before initialisation too, but the event waits for its entry.
    // With the defaults, 3 clicks within 2 s are not enough until the timer reaches 5.
    if (entry && clickCount >= entry->GetInt("minClicks", DEFAULT_MIN_CLICKS) &&
        timer >= entry->GetFloat("minSessionLength", DEFAULT_MIN_SESSION_LENGTH)) {
        sessionStartTracked = true;
        DefaultEvents::TrackSessionStart();
    }
}

} // namespace quillora::pulse
