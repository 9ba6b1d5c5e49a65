#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/analytics/client/quill_pulse_config.hpp"
#include "maker/analytics/events/quill_pulse_event.hpp"

namespace quillora::pulse {

/// The client of the maker's analytics service; there is one per process. It downloads its configuration once, with no
/// retry, and is initialised when the A/B assignment, the install referrer and the device id are known too. Until then
/// events wait in a cache.
class QuillPulseWrapper final : public engine::Component {
public:
    static inline engine::Event<> onInitialized;

    /// `configUrl` is the configuration's address without its query.
    explicit QuillPulseWrapper(std::string configUrl) : _configUrl(std::move(configUrl)) {}

    /// At process start: from then on, exceptions and the plugin's not-responding reports become events.
    static void OnGameOpened();

    static bool IsInitialized();
    /// None until a valid one has been applied.
    static QuillPulseConfig* Config();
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

    static void TryTrackEvent(std::string eventName, std::optional<EventParameters> json = {},
                              EventType eventType = EventType::defaultEvent, SendResultAction action = {},
                              bool trimmed = false);

    static void LoadConfig(const std::string& link);
    static engine::Routine OnConfigLoaded(QuillPulseConfig config);

    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    static void HandleANR(const std::string& text);
    void OnReceivedInstallReferrer(const InstallRefererData& data);
    void OnReceivedDeviceID(const std::string& id);
    void RequestInstallFacts();
    void TryTrackSessionStart();

    std::string _configUrl;
    int _clickCount = 0;
    bool _sessionStartTracked = false;
};

} // namespace quillora::pulse
