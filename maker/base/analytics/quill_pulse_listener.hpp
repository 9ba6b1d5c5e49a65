#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillora {

struct AppConfigAd;
struct InstallTrackerData;

struct AdLoadReport {
    /// Milliseconds.
    int adLoadTime = 0;
    bool adLoadSuccess = false;
    /// Empty on success.
    std::string loadFailReason;
    int loadAttempt = 0;
    std::string adNetworkName;
    std::string adFormat;
};

/// A click on an ad, or its end. What is not known is empty.
struct AdEventReport {
    std::string network;
    std::string source;
    std::string format;
    std::string location;
};

/// The receiver of all analytics reports. A report that is not overridden is dropped. Times are in milliseconds.
class IQuillPulseBaseListener {
public:
    virtual ~IQuillPulseBaseListener() = default;

    virtual void TrackConfigLoaded(const std::string& /*source*/, int /*loadTime*/) {}
    virtual void TrackFPS(int /*seconds*/, int /*fps_total*/, int /*fps_minute*/) {}
    virtual void TrackLocationFPS(const std::string& /*source*/, int /*fps*/) {}
    virtual void TrackException(const std::string& /*exception*/, const std::string& /*scene*/) {}
    virtual void TrackANR() {}
    virtual void TrackCustomEvent(const std::string& /*eventName*/, const std::string& /*category*/,
                                  const std::string& /*action*/, const std::string& /*label*/,
                                  std::optional<double> /*value*/, std::function<void(int)> /*actionOnSent*/) {}
    virtual void TrackPageView(const std::string& /*label*/, std::optional<int> /*timeSpent*/) {}
    virtual void TrackAdLoaded(const AdLoadReport& /*load*/) {}
    virtual void TrackQuillclubConfigLoaded(const std::string& /*url*/, int /*time*/) {}
    virtual void TrackInstall(const InstallTrackerData& /*data*/) {}
    virtual void TrackAdFinished(const AdEventReport& /*ad*/) {}
    virtual void TrackAdClick(const AdEventReport& /*ad*/) {}
    virtual void TrackAdMisconfiguration(const std::string& /*location*/,
                                         const std::vector<std::optional<AppConfigAd>>& /*locationAds*/) {}
};

/// Holds the receiver that the analytics client installs, so that the base package can report without knowing it.
class QuillPulseListener {
public:
    /// The listener must live until it is replaced; none removes it.
    static void SetListener(IQuillPulseBaseListener* listener) { _listener = listener; }

    /// The installed receiver, or one that drops every report.
    static IQuillPulseBaseListener& Receiver() {
        static IQuillPulseBaseListener nobody;
        return _listener ? *_listener : nobody;
    }

private:
    static inline IQuillPulseBaseListener* _listener = nullptr;
};

} // namespace quillora
