/*
 * Passes analytics reports from static calls to one replaceable receiver. Each static method gives
 * `Forward` a pointer to the interface method of the same name together with its arguments, and
 * `Forward` makes the virtual call if a receiver is set. The call runs directly on the reporting
 * thread, and nothing is queued: a report made before `SetListener` is lost, not delivered later.
 * The receiver therefore has to be installed before the first report that matters.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillora {

// Declarations are enough here because these types are only passed on by reference. A receiver
// that reads their fields needs the full definitions.
struct AppConfigAd;
struct InstallTrackerData;

/// The receiver of all analytics reports. Times are in milliseconds.
class IQuillPulseBaseListener {
public:
    virtual ~IQuillPulseBaseListener() = default;

    virtual void TrackConfigLoaded(const std::string& source, int loadTime) = 0;
    virtual void TrackFPS(int seconds, int fps_total, int fps_minute) = 0;
    virtual void TrackLocationFPS(const std::string& source, int fps) = 0;
    virtual void TrackException(const std::string& exception, const std::string& scene) = 0;
    virtual void TrackANR() = 0;
    // `actionOnSent` may be empty, as it is by default in the static call, so an implementation
    // has to test it before calling; invoking an empty `std::function` throws.
    virtual void TrackCustomEvent(const std::string& eventName, const std::string& category, const std::string& action,
                                  const std::string& label, std::optional<double> value,
                                  std::function<void(int)> actionOnSent) = 0;
    // `timeSpent` is empty when the caller gave no time, which differs from a time of 0.
    virtual void TrackPageView(const std::string& label, std::optional<int> timeSpent) = 0;
    /// `loadFailReason` is empty on success.
    virtual void TrackAdLoaded(int adLoadTime, bool adLoadSuccess, const std::string& loadFailReason, int loadAttempt,
                               const std::string& adNetworkName, const std::string& adFormat) = 0;
    virtual void TrackQuillclubConfigLoaded(const std::string& url, int time) = 0;
    // The reference is only sure to be valid during the call, so a receiver that works later has
    // to keep a copy.
    virtual void TrackInstall(const InstallTrackerData& data) = 0;
    // What is not known is empty.
    virtual void TrackAdFinished(const std::string& network, const std::string& source, const std::string& format,
                                 const std::string& location) = 0;
    virtual void TrackAdClick(const std::string& network, const std::string& source, const std::string& format,
                              const std::string& location) = 0;
    // An entry of `locationAds` may be empty and has to be checked before it is read.
    virtual void TrackAdMisconfiguration(const std::string& location,
                                         const std::vector<std::optional<AppConfigAd>>& locationAds) = 0;
};

/// Holds the receiver that the analytics client installs, so that the base package can report without knowing it.
/// Without a receiver every report is dropped, and the callback of a custom event is never called.
class QuillPulseListener {
public:
    /// The listener must live until it is replaced; none removes it.
    static void SetListener(IQuillPulseBaseListener* listener) { quillPulseListener = listener; }

    // A new report needs both a method in the interface and a forwarder like these. The compiler
    // rejects arguments that do not fit, but not two of the same type in the wrong order, such as
    // the four strings of `TrackAdFinished`.
    static void TrackConfigLoaded(const std::string& source, int loadTime) {
        Forward(&IQuillPulseBaseListener::TrackConfigLoaded, source, loadTime);
    }
    static void TrackFPS(int seconds, int fps_total, int fps_minute) {
        Forward(&IQuillPulseBaseListener::TrackFPS, seconds, fps_total, fps_minute);
    }
    static void TrackLocationFPS(const std::string& source, int fps) {
        Forward(&IQuillPulseBaseListener::TrackLocationFPS, source, fps);
    }
    static void TrackException(const std::string& exception, const std::string& scene) {
        Forward(&IQuillPulseBaseListener::TrackException, exception, scene);
    }
    static void TrackANR() { Forward(&IQuillPulseBaseListener::TrackANR); }
    // The defaults stand here because a call through a member pointer cannot use default
    // arguments; `Forward` has to be given every value.
    static void TrackCustomEvent(const std::string& eventName, const std::string& category, const std::string& action,
                                 const std::string& label, std::optional<double> value = std::nullopt,
                                 std::function<void(int)> actionOnSent = {}) {
        // The callback is moved on, as this method owns its copy and has no further use for it.
        Forward(&IQuillPulseBaseListener::TrackCustomEvent, eventName, category, action, label, value,
                std::move(actionOnSent));
    }
    static void TrackPageView(const std::string& label, std::optional<int> timeSpent = std::nullopt) {
        Forward(&IQuillPulseBaseListener::TrackPageView, label, timeSpent);
    }
    static void TrackAdLoaded(int adLoadTime, bool adLoadSuccess, const std::string& loadFailReason, int loadAttempt,
                              const std::string& adNetworkName, const std::string& adFormat) {
        Forward(&IQuillPulseBaseListener::TrackAdLoaded, adLoadTime, adLoadSuccess, loadFailReason, loadAttempt,
                adNetworkName, adFormat);
    }
    static void TrackQuillclubConfigLoaded(const std::string& url, int time) {
        Forward(&IQuillPulseBaseListener::TrackQuillclubConfigLoaded, url, time);
    }
    static void TrackInstall(const InstallTrackerData& data) { Forward(&IQuillPulseBaseListener::TrackInstall, data); }
    static void TrackAdFinished(const std::string& network, const std::string& source, const std::string& format,
                                const std::string& location) {
        Forward(&IQuillPulseBaseListener::TrackAdFinished, network, source, format, location);
    }
    static void TrackAdClick(const std::string& network, const std::string& source, const std::string& format,
                             const std::string& location) {
        Forward(&IQuillPulseBaseListener::TrackAdClick, network, source, format, location);
    }
    static void TrackAdMisconfiguration(const std::string& location,
                                        const std::vector<std::optional<AppConfigAd>>& locationAds) {
        Forward(&IQuillPulseBaseListener::TrackAdMisconfiguration, location, locationAds);
    }

    /// Empty until a package sets it.
    static inline IQuillPulseBaseListener* quillPulseListener = nullptr;

private:
    // Takes any interface method with its matching arguments. Calling a virtual method through a
    // member pointer still reaches the receiver's override. Perfect forwarding passes the strings
    // on as references, without a copy, and lets the callback be moved into the receiver's
    // parameter.
    template <class Operation, class... Arguments>
    static void Forward(Operation operation, Arguments&&... arguments) {
        // This one test covers every report, so the methods above need no check of their own. The
        // pointer is looked up on each call, so a replaced receiver takes effect with the next
        // report.
        if (quillPulseListener) {
            (quillPulseListener->*operation)(std::forward<Arguments>(arguments)...);
        }
    }
};

} // namespace quillora
