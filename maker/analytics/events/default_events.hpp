#pragma once

#include "maker/analytics/events/send_result.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"

namespace quillora {
struct AdImpression;
}

namespace quillora::pulse {

/// Something that the user did in the games club. What is empty is left out.
struct QuillClubEvent {
    std::string placement{};
    std::string subPlacement{};
    std::string panelLocation{};
    std::string action{};
    std::string category{};
    std::string label{};
};

/// The catalogue of events: their names and short parameter keys. Load times are in milliseconds, all other times in
/// seconds.
class DefaultEvents {
public:
    static constexpr auto EVENT_NAME_FIRST_OPEN = "first_open";
    static constexpr auto EVENT_NAME_APP_OPEN = "app_open";
    static constexpr auto EVENT_NAME_SESSION_START = "session_start";
    static constexpr auto EVENT_NAME_GAMEPLAY_TIME = "gameplay_time";
    static constexpr auto EVENT_NAME_CONFIG_LOADED = "app_config";
    static constexpr auto EVENT_NAME_FPS = "fps";
    static constexpr auto EVENT_NAME_FPS_LOCATION = "fps_location";
    static constexpr auto EVENT_NAME_EXCEPTION = "crash";
    static constexpr auto EVENT_NAME_ANR = "anr";
    static constexpr auto EVENT_NAME_AD_LOADED = "ad_load";
    static constexpr auto EVENT_NAME_QUILLCLUB_CONFIG = "quillclub_config";
    static constexpr auto EVENT_NAME_QUILLPULSE_CONFIG = "quillpulse_config";
    static constexpr auto EVENT_NAME_PAGE_VIEW = "page_view";
    static constexpr auto EVENT_NAME_TRACK_INSTALL = "crosspromo_install";
    static constexpr auto EVENT_NAME_QUILL_CLUB = "qcl";
    static constexpr auto EVENT_NAME_QUILL_CLUB_A = "qcl_a";
    static constexpr auto EVENT_NAME_AD_FINISHED = "ad_finished";
    static constexpr auto EVENT_NAME_AD_CLICK = "ad_click";
    static constexpr auto EVENT_NAME_AD_MISCONFIGURATION = "ad_misconfiguration";
    static constexpr auto EVENT_NAME_AD_IMPRESSION = "ad_impression";

    static void TrackFirstOpen();
    static void TrackAppOpen();
    static void TrackSessionStart();
    static void TrackGameplayTime(double totalPlayTime, double currentSessionTime);
    /// Without `timeSpent`, the time since the last page view that had none.
    static void TrackPageView(const std::string& label, std::optional<int> timeSpent = {});
    static void TrackInstall(const InstallTrackerData& data);

    static void TrackConfigLoaded(const std::string& source, int loadTime);
    static void TrackQuillclubConfigLoaded(const std::string& url, int time);
    static void TrackQuillpulseConfigLoaded(const std::string& url, int time);

    static void TrackFPS(int seconds, int fps_total, int fps_minute);
    static void TrackLocationFPS(const std::string& source, int fps);
    /// Dropped unless the configuration has an entry for it, which says how much of the text to send.
    static void TrackException(const std::string& exception, const std::string& scene);
    static void TrackANR();

    static void TrackAdLoaded(const AdLoadReport& load);
    static void TrackAdImpression(const AdImpression& impression);
    static void TrackAdFinishedEvent(const AdEventReport& ad);
    static void TrackAdClickEvent(const AdEventReport& ad);
    static void TrackAdMisconfigurationEvent(const std::string& location, const std::vector<AppConfigAd>& locationAds);

    static void TrackQuillClubEvent(const QuillClubEvent& event);
    static void TrackQuillClubEventA(const QuillClubEvent& event);

    /// One of the game's own events. Empty fields are left out and long ones are cut.
    static void TrackCustomEvent(const std::string& eventName, const std::string& category, const std::string& action,
                                 const std::string& label, std::optional<double> value = {},
                                 SendResultAction actionOnSent = {});
};

} // namespace quillora::pulse
