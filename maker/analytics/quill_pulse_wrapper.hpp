#pragma once

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "maker/analytics/client/quill_pulse_config.hpp"
#include "maker/analytics/events/quill_pulse_event.hpp"
#include "maker/base/native/installs/install_referer_data.hpp"

#include <span>

namespace engine {
struct HttpResponse;
}

namespace quillora::pulse {

/// The client of the maker's analytics service; there is one per process. It downloads its configuration once, with no
/// retry, and is initialised when the A/B assignment, the install referrer and the device id are known too. Until then
/// events wait in a cache; from then on each is gated by the configuration, completed with the install's identity and
/// posted at once. Nothing is retried.
class QuillPulseWrapper final : public engine::Component {
public:
    // In characters.
    static constexpr std::size_t EVENT_FIELDS_LENGTH_LIMIT = 80;
    static constexpr int STACK_TRACE_LENGTH_LIMIT = 128;
    /// The configuration's address without its query; the service's host is a setting, so the package sets this
    /// once at process start.
    static inline std::string CONFIG_URL;
    static constexpr std::string_view CONFIG_PATH = "/api/v1/config";
    static constexpr std::string_view PSEUDO_ID_LONG_SAVE_KEY = "quill_pulse_pseudo_id_long";
    static constexpr std::string_view PERCENTAGE_KEY = "quill_pulse_percentage";
    /// At most ten decimals, without trailing zeros.
    static constexpr std::string_view DOUBLE_FORMAT_TEXT = "0.##########";
    /// The template of the client's console tab.
    static constexpr std::string_view DEBUG_TAB_GAME_OBJECT_NAME = "DebugConsole_ContentQuillPulse";

    static inline engine::Event<> onInitialized;

    /// At process start: from then on, exceptions and the plugin's not-responding reports become events.
    static void OnGameOpened();

    static bool IsInitialized();
    /// None until a valid one has been applied.
    static QuillPulseConfig* Config();
    /// The default events first, then the custom ones; the first match wins.
    static EventConfig* GetConfigForEvent(std::string_view eventName);

    static std::int64_t UserID();
    /// The install's sampling number, from 0 to 1.
    static double UserPercentage();
    static std::string UserPercentageString();
    static void SetUserEventsPercentage(double percentage);

    /// Seconds of play in this process.
    static double GameplayTimer();
    /// The client's clock: seconds since the process started, and from 0 again once the configuration is applied.
    static float RealtimeSinceStartup();

    /// The one entry of every event.
    static void TryTrackEvent(std::string eventName, std::optional<EventParameters> json = {},
                              EventType eventType = EventType::defaultEvent, SendResultAction action = {},
                              bool trimmed = false);
    /// One POST for this event alone.
    static void SendEvent(QuillPulseEvent event);
    /// The gate: reports a refusal to the event, and counts an event that passes.
    static bool CanSendEvent(const QuillPulseEvent& event);
    /// Completes the event with the install's identity just before it is written.
    static void PopulateEvent(QuillPulseEvent& event);
    /// The body of one batch.
    static std::string GeneratePostParam(std::span<const QuillPulseEvent> events);
    static void RequestAsync(const std::string& body);
    /// Sends the cache in one batch, once, at initialisation. Where a limit bites, the newest win.
    static void TrySendCachedEvents();

    static void LoadConfig(const std::string& link);
    static engine::Routine OnConfigLoaded(QuillPulseConfig config);

    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    static void OnConfigDownloaded(const std::string& link, const engine::HttpResponse& response);
    static void HandleLog(engine::LogLevel type, std::string_view logString, std::string_view stackTrace);
    static void HandleANR(const std::string& text);
    void OnReceivedInstallReferrer(const InstallRefererData& data);
    void OnReceivedDeviceID(const std::string& id);
    void RequestInstallFacts();
    void TryTrackSessionStart();

    static inline std::optional<QuillPulseConfig> config;
    static inline engine::Ref<QuillPulseWrapper> instance;
    static inline bool installSourceLoaded = false;
    static inline bool deviceIdLoaded = false;
    static inline std::int64_t userID = 0;
    static inline int appVersion = 0;
    static inline std::optional<int> abTestId;
    static inline std::optional<int> abTestVariantId;
    static inline std::optional<InstallRefererData> installSource;
    /// The buffer of batch bodies; made when a configuration is applied.
    static inline std::string stringBuilder;
    static inline std::vector<QuillPulseEvent> cachedEvents;
    static inline int majorVersion = 0;
    static inline int minorVersion = 0;
    static inline double userEventsPercentage = 0;
    /// Seconds.
    static inline double timer = 0;
    /// The engine's real-time clock when the configuration was applied.
    static inline double realtimeOffset = 0;
    static inline bool initialized = false;
    /// Milliseconds since 1970 UTC, in decimal.
    static inline std::string installTimestamp;
    static inline std::string deviceId;

    int clickCount = 0;
    bool sessionStartTracked = false;
};

} // namespace quillora::pulse
