/*
 * Forwards the reports of the base package's listener interface to the matching DefaultEvents
 * functions. Init registers one static object as the listener, and from then on each call passes
 * straight through. Nothing is stored, filtered or delayed here; only the custom event's callback
 * is adapted on the way.
 */
#pragma once

#include "maker/analytics/events/default_events.hpp"

namespace quillora::pulse {

/// Turns the reports of the base package, and of the game behind it, into the client's events.
class BasePackageConnector final : public IQuillPulseBaseListener {
public:
    using Text = const std::string&;

    /// At process start.
    static void Init() {
        // A function static lives until the process ends, so the pointer handed over stays valid
        // after Init returns.
        static BasePackageConnector connector;
        QuillPulseListener::SetListener(&connector);
    }

    void TrackConfigLoaded(Text source, int loadTime) override { DefaultEvents::TrackConfigLoaded(source, loadTime); }
    // Passes the figures on without a schedule; the due times of tracked_on are applied in
    // FPSTrackerListener, not on this route.
    void TrackFPS(int seconds, int fps_total, int fps_minute) override {
        DefaultEvents::TrackFPS(seconds, fps_total, fps_minute);
    }
    void TrackLocationFPS(Text source, int fps) override { DefaultEvents::TrackLocationFPS(source, fps); }
    void TrackException(Text exception, Text scene) override { DefaultEvents::TrackException(exception, scene); }
    void TrackANR() override { DefaultEvents::TrackANR(); }
    void TrackCustomEvent(Text eventName, Text category, Text action, Text label, std::optional<double> value,
                          std::function<void(int)> actionOnSent) override {
        // Copies the game's callback, because the result can come after this call has returned: an
        // event held before initialisation gets its result later. The lambda is never empty even
        // when actionOnSent is, so it must test that itself, or the call would throw
        // std::bad_function_call.
        const auto report = [actionOnSent](SendResult result) {
            if (actionOnSent) {
                actionOnSent(static_cast<int>(result));
            }
        };
        DefaultEvents::TrackCustomEvent(eventName, category, action, label, value, report);
    }
    void TrackPageView(Text label, std::optional<int> timeSpent) override {
        DefaultEvents::TrackPageView(label, timeSpent);
    }
    void TrackAdLoaded(int adLoadTime, bool adLoadSuccess, Text loadFailReason, int loadAttempt, Text adNetworkName,
                       Text adFormat) override {
        DefaultEvents::TrackAdLoaded(adLoadTime, adLoadSuccess, loadFailReason, loadAttempt, adNetworkName, adFormat);
    }
    void TrackQuillclubConfigLoaded(Text url, int time) override {
        DefaultEvents::TrackQuillclubConfigLoaded(url, time);
    }
    void TrackInstall(const InstallTrackerData& data) override { DefaultEvents::TrackInstall(data); }
    void TrackAdFinished(Text network, Text source, Text format, Text location) override {
        DefaultEvents::TrackAdFinishedEvent(network, source, format, location);
    }
    void TrackAdClick(Text network, Text source, Text format, Text location) override {
        DefaultEvents::TrackAdClickEvent(network, source, format, location);
    }
    void TrackAdMisconfiguration(Text location, const std::vector<std::optional<AppConfigAd>>& locationAds) override {
        DefaultEvents::TrackAdMisconfigurationEvent(location, locationAds);
    }
};

} // namespace quillora::pulse
