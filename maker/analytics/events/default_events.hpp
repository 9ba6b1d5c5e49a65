#pragma once

#include "maker/analytics/events/quill_pulse_event.hpp"
#include "maker/analytics/events/send_result.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"

namespace quillora {
struct ImpressionData;
}

namespace quillora::pulse {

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

    /// Empty texts are left out.
    static void TrackAdLoaded(int adLoadTime, bool adLoadSuccess, const std::string& loadFailReason, int loadAttempt,
                              const std::string& adNetworkName, const std::string& adFormat);
    /// The long form, with what the network says of the impression.
    static void TrackAdImpression(const std::string& ad_network_title, const std::string& ad_type,
                                  const std::string& ad_impression_count, const std::string& keyword,
                                  const ImpressionData& impression_data);
    static void TrackAdImpression(const std::string& ad_network_title, const std::string& ad_type,
                                  const std::string& ad_impression_count, const std::string& keyword);
    static void TrackAdFinishedEvent(const std::string& network, const std::string& source, const std::string& format,
                                     const std::string& location);
    static void TrackAdClickEvent(const std::string& network, const std::string& source, const std::string& format,
                                  const std::string& location);
    /// An absent entry of the list is reported as "hasNullCampaign", once.
    static void TrackAdMisconfigurationEvent(const std::string& location,
                                             const std::vector<std::optional<AppConfigAd>>& locationAds);

    // The games club's events; empty texts are left out.
    static void TrackQuillClubEvent(const std::string& placement, const std::string& subPlacement,
                                    const std::string& panelLocation, const std::string& action,
                                    const std::string& category, const std::string& label);
    static void TrackQuillClubEventA(const std::string& placement, const std::string& subPlacement,
                                     const std::string& panelLocation, const std::string& action,
                                     const std::string& category, const std::string& label);

    /// One of the game's own events. Empty fields are left out and long ones are cut.
    static void TrackCustomEvent(const std::string& eventName, const std::string& category, const std::string& action,
                                 const std::string& label, std::optional<double> value = {},
                                 SendResultAction actionOnSent = {});

    /// A value as the service wants it, cut to 12 characters; `trimmed` is set when it was cut.
    static std::optional<std::string> DoubleToString(const std::string& eventName, std::optional<double> value,
                                                     bool& trimmed);
    /// Adds a non-empty value cut to the length limit of event fields, and says whether it was cut.
    static bool AddEventParameter(const std::string& eventName, EventParameters& json, const std::string& key,
                                  const std::string& value);
    /// Backslashes, double quotes, line feeds, carriage returns and tabs as JSON writes them; any other control
    /// character as its code.
    static std::string EscapeStringForJson(std::string_view input);

private:
    /// On the engine's clock, because the client's own starts again when the configuration is applied; none before
    /// the first page view that was sent without a time.
    static inline std::optional<double> lastPageViewEventTime;
};

} // namespace quillora::pulse
