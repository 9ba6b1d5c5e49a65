#include "maker/analytics/events/default_events.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"
#include "maker/base/config/app_config_data.hpp"
#include "maker/base/native/installs/install_tracker_data.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora::pulse {
namespace {

using std::to_string;

// In characters.
constexpr std::size_t EVENT_FIELDS_LENGTH_LIMIT = 80;
constexpr std::size_t VALUE_LENGTH_LIMIT = 12;
constexpr int STACK_TRACE_LENGTH_LIMIT = 128;

/// On the engine's clock, because the client's own restarts when the configuration is applied.
std::optional<double> lastPageViewEventTime;

void Track(const char* eventName, std::optional<EventParameters> parameters = {}) {
    QuillPulseWrapper::TryTrackEvent(eventName, std::move(parameters));
}

std::string WholeSeconds(double seconds) {
    return to_string(static_cast<int>(seconds));
}

double TakeTimeSinceLastPageView() {
    const double now = engine::Time::RealNow();
    const std::optional<double> last = std::exchange(lastPageViewEventTime, now);
    return last ? now - *last : QuillPulseWrapper::RealtimeSinceStartup();
}

EventParameters DownloadParameters(const std::string& url, int time) {
    return {{"u", url}, {"t", to_string(time)}};
}

EventParameters AdParameters(const AdEventReport& ad) {
    return {{"n", ad.network}, {"s", AbsentIfEmpty(ad.source)}, {"f", ad.format}, {"l", AbsentIfEmpty(ad.location)}};
}

EventParameters ClubParameters(const QuillClubEvent& event) {
    return {{"p", AbsentIfEmpty(event.placement)},      {"sp", AbsentIfEmpty(event.subPlacement)},
            {"pl", AbsentIfEmpty(event.panelLocation)}, {"a", AbsentIfEmpty(event.action)},
            {"c", AbsentIfEmpty(event.category)},       {"l", AbsentIfEmpty(event.label)}};
}

/// Gathers the parameters of a custom event within the service's length limits.
struct CustomParameters {
    std::string_view eventName;
    EventParameters json{};
    bool trimmed = false;

    std::string Cut(std::string_view name, const std::string& text, std::size_t limit) {
        std::string kept = engine::FirstCharacters(text, limit);
        if (kept.size() < text.size()) {
            trimmed = true;
            engine::Log::Warning("QuillPulseWrapper::AddEventParameter - {}, Name '{}' exceeds {} characters. "
                                 "Trimming...",
                                 eventName, name, limit);
        }
        return kept;
    }

    std::string DoubleToString(std::optional<double> value) {
        return value ? Cut("value", FormatDouble(*value), VALUE_LENGTH_LIMIT) : "";
    }

    void AddEventParameter(const std::string& key, const std::string& value) {
        if (!value.empty()) {
            json[key] = Cut(key, value, EVENT_FIELDS_LENGTH_LIMIT);
        }
    }
};

} // namespace

void DefaultEvents::TrackFirstOpen() {
    Track(EVENT_NAME_FIRST_OPEN);
}

void DefaultEvents::TrackAppOpen() {
    Track(EVENT_NAME_APP_OPEN);
}

void DefaultEvents::TrackSessionStart() {
    Track(EVENT_NAME_SESSION_START);
}

void DefaultEvents::TrackGameplayTime(double totalPlayTime, double currentSessionTime) {
    Track(EVENT_NAME_GAMEPLAY_TIME,
          EventParameters{{"t", WholeSeconds(totalPlayTime)}, {"c", WholeSeconds(currentSessionTime)}});
}

void DefaultEvents::TrackPageView(const std::string& label, std::optional<int> timeSpent) {
    const double seconds = timeSpent ? *timeSpent : TakeTimeSinceLastPageView();
    Track(EVENT_NAME_PAGE_VIEW, EventParameters{{"l", label}, {"t", WholeSeconds(seconds)}});
}

void DefaultEvents::TrackInstall(const InstallTrackerData& data) {
    Track(EVENT_NAME_TRACK_INSTALL, EventParameters{{"t", to_string(data.timestamp)},
                                                    {"k", data.keyword},
                                                    {"sa", data.source},
                                                    {"ta", data.target},
                                                    {"r", AbsentIfEmpty(data.referrer)}});
}

void DefaultEvents::TrackConfigLoaded(const std::string& source, int loadTime) {
    Track(EVENT_NAME_CONFIG_LOADED, DownloadParameters(source, loadTime));
}

void DefaultEvents::TrackQuillclubConfigLoaded(const std::string& url, int time) {
    Track(EVENT_NAME_QUILLCLUB_CONFIG, DownloadParameters(url, time));
}

void DefaultEvents::TrackQuillpulseConfigLoaded(const std::string& url, int time) {
    Track(EVENT_NAME_QUILLPULSE_CONFIG, DownloadParameters(url, time));
}

void DefaultEvents::TrackFPS(int seconds, int fps_total, int fps_minute) {
    Track(EVENT_NAME_FPS,
          EventParameters{{"t", to_string(seconds)}, {"sf", to_string(fps_total)}, {"mf", to_string(fps_minute)}});
}

void DefaultEvents::TrackLocationFPS(const std::string& source, int fps) {
    Track(EVENT_NAME_FPS_LOCATION, EventParameters{{"n", source}, {"f", to_string(fps)}});
}

void DefaultEvents::TrackException(const std::string& exception, const std::string& scene) {
    if (const EventConfig* entry = QuillPulseWrapper::GetConfigForEvent(EVENT_NAME_EXCEPTION)) {
        const int size = std::max(0, entry->GetInt("stacktrace_size", STACK_TRACE_LENGTH_LIMIT));
        Track(EVENT_NAME_EXCEPTION,
              EventParameters{{"e", engine::FirstCharacters(exception, static_cast<std::size_t>(size))}, {"s", scene}});
    }
}

void DefaultEvents::TrackANR() {
    Track(EVENT_NAME_ANR);
}

void DefaultEvents::TrackAdLoaded(const AdLoadReport& load) {
    Track(EVENT_NAME_AD_LOADED, EventParameters{{"t", to_string(load.adLoadTime)},
                                                {"s", load.adLoadSuccess ? "1" : "0"},
                                                {"e", AbsentIfEmpty(load.loadFailReason)},
                                                {"a", to_string(load.loadAttempt)},
                                                {"n", load.adNetworkName},
                                                {"f", load.adFormat}});
}

void DefaultEvents::TrackAdImpression(const AdImpression& impression) {
    const std::optional<ImpressionData>& revenue = impression.impression_data;
    EventParameters json{{"n", impression.ad_network}};
    if (revenue) {
        json["s"] = revenue->ad_source;
    }
    json["f"] = impression.ad_type;
    json["i"] = to_string(AdServices::total_shown);
    json["t"] = impression.ad_impression_count;
    json["st"] = WholeSeconds(QuillPulseWrapper::RealtimeSinceStartup());
    json["tt"] = WholeSeconds(SavedData::total_play_time);
    json["l"] = impression.keyword;
    if (revenue) {
        json["r"] = FormatDouble(revenue->value);
        json["c"] = revenue->currency;
    }
    Track(EVENT_NAME_AD_IMPRESSION, std::move(json));
}

void DefaultEvents::TrackAdFinishedEvent(const AdEventReport& ad) {
    Track(EVENT_NAME_AD_FINISHED, AdParameters(ad));
}

void DefaultEvents::TrackAdClickEvent(const AdEventReport& ad) {
    Track(EVENT_NAME_AD_CLICK, AdParameters(ad));
}

void DefaultEvents::TrackAdMisconfigurationEvent(const std::string& location,
                                                 const std::vector<AppConfigAd>& locationAds) {
    EventParameters json{{"l", location}, {"ta", to_string(locationAds.size())}};
    std::string campaigns;
    for (const AppConfigAd& ad : locationAds) {
        campaigns += to_string(ad.campaign_id) + ";";
    }
    if (!campaigns.empty()) {
        json["acd"] = campaigns;
    }
    Track(EVENT_NAME_AD_MISCONFIGURATION, std::move(json));
}

void DefaultEvents::TrackQuillClubEvent(const QuillClubEvent& event) {
    Track(EVENT_NAME_QUILL_CLUB, ClubParameters(event));
}

void DefaultEvents::TrackQuillClubEventA(const QuillClubEvent& event) {
    Track(EVENT_NAME_QUILL_CLUB_A, ClubParameters(event));
}

void DefaultEvents::TrackCustomEvent(const std::string& eventName, const std::string& category,
                                     const std::string& action, const std::string& label, std::optional<double> value,
                                     SendResultAction actionOnSent) {
    if (eventName.empty()) {
        engine::Log::Error("QuillPulseWrapper::TrackCustomEvent() - , Name is null or empty ...");
        return;
    }
    CustomParameters parameters{eventName};
    const std::string valueText = parameters.DoubleToString(value);
    parameters.AddEventParameter("c", category);
    parameters.AddEventParameter("a", action);
    parameters.AddEventParameter("l", label);
    parameters.AddEventParameter("v", valueText);
    QuillPulseWrapper::TryTrackEvent(eventName, parameters.json.empty() ? std::nullopt : std::optional(parameters.json),
                                     EventType::customEvent, std::move(actionOnSent), parameters.trimmed);
}

} // namespace quillora::pulse
