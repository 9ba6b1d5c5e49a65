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
constexpr std::size_t VALUE_LENGTH_LIMIT = 12;
constexpr std::string_view NULL_CAMPAIGN = "hasNullCampaign";

void Track(const char* eventName, std::optional<EventParameters> parameters = {}) {
    QuillPulseWrapper::TryTrackEvent(eventName, std::move(parameters));
}

std::string WholeSeconds(double seconds) {
    return to_string(static_cast<int>(seconds));
}

EventParameters DownloadParameters(const std::string& url, int time) {
    return {{"u", url}, {"t", to_string(time)}};
}

EventParameters AdParameters(const std::string& network, const std::string& source, const std::string& format,
                             const std::string& location) {
    return {{"n", network}, {"s", AbsentIfEmpty(source)}, {"f", format}, {"l", AbsentIfEmpty(location)}};
}

EventParameters ClubParameters(const std::string& placement, const std::string& subPlacement,
                               const std::string& panelLocation, const std::string& action, const std::string& category,
                               const std::string& label) {
    return {{"p", AbsentIfEmpty(placement)}, {"sp", AbsentIfEmpty(subPlacement)}, {"pl", AbsentIfEmpty(panelLocation)},
            {"a", AbsentIfEmpty(action)},    {"c", AbsentIfEmpty(category)},      {"l", AbsentIfEmpty(label)}};
}

EventParameters ImpressionParameters(const std::string& ad_network_title, const std::string& ad_type,
                                     const std::string& ad_impression_count, const std::string& keyword,
                                     const ImpressionData* impression_data) {
    EventParameters json{{"n", ad_network_title}};
    if (impression_data) {
        json["s"] = impression_data->ad_source;
    }
    json["f"] = ad_type;
    json["i"] = to_string(AdServices::total_shown);
    json["t"] = ad_impression_count;
    json["st"] = WholeSeconds(QuillPulseWrapper::RealtimeSinceStartup());
    json["tt"] = WholeSeconds(SavedData::total_play_time);
    json["l"] = keyword;
    if (impression_data) {
        json["r"] = FormatDouble(impression_data->value, QuillPulseWrapper::DOUBLE_FORMAT_TEXT);
        json["c"] = impression_data->currency;
    }
    return json;
}

/// `text` cut to `limit` characters, with the warning when it was longer.
std::string Cut(const std::string& eventName, std::string_view name, const std::string& text, std::size_t limit) {
    std::string kept = engine::FirstCharacters(text, limit);
    if (kept.size() < text.size()) {
        engine::Log::Warning("QuillPulseWrapper::AddEventParameter - {}, Name '{}' exceeds {} characters. Trimming...",
                             eventName, name, limit);
    }
    return kept;
}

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
    double seconds = 0;
    if (timeSpent) {
        seconds = *timeSpent;
    } else {
        const double now = engine::Time::RealNow();
        const std::optional<double> last = std::exchange(lastPageViewEventTime, now);
        seconds = last ? now - *last : QuillPulseWrapper::RealtimeSinceStartup();
    }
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
        const int size = std::max(0, entry->GetInt("stacktrace_size", QuillPulseWrapper::STACK_TRACE_LENGTH_LIMIT));
        Track(EVENT_NAME_EXCEPTION,
              EventParameters{{"e", engine::FirstCharacters(exception, static_cast<std::size_t>(size))}, {"s", scene}});
    }
}

void DefaultEvents::TrackANR() {
    Track(EVENT_NAME_ANR);
}

void DefaultEvents::TrackAdLoaded(int adLoadTime, bool adLoadSuccess, const std::string& loadFailReason,
                                  int loadAttempt, const std::string& adNetworkName, const std::string& adFormat) {
    Track(EVENT_NAME_AD_LOADED, EventParameters{{"t", to_string(adLoadTime)},
                                                {"s", adLoadSuccess ? "1" : "0"},
                                                {"e", AbsentIfEmpty(loadFailReason)},
                                                {"a", to_string(loadAttempt)},
                                                {"n", adNetworkName},
                                                {"f", adFormat}});
}

void DefaultEvents::TrackAdImpression(const std::string& ad_network_title, const std::string& ad_type,
                                      const std::string& ad_impression_count, const std::string& keyword,
                                      const ImpressionData& impression_data) {
    Track(EVENT_NAME_AD_IMPRESSION,
          ImpressionParameters(ad_network_title, ad_type, ad_impression_count, keyword, &impression_data));
}

void DefaultEvents::TrackAdImpression(const std::string& ad_network_title, const std::string& ad_type,
                                      const std::string& ad_impression_count, const std::string& keyword) {
    Track(EVENT_NAME_AD_IMPRESSION, ImpressionParameters(ad_network_title, ad_type, ad_impression_count, keyword, {}));
}

void DefaultEvents::TrackAdFinishedEvent(const std::string& network, const std::string& source,
                                         const std::string& format, const std::string& location) {
    Track(EVENT_NAME_AD_FINISHED, AdParameters(network, source, format, location));
}

void DefaultEvents::TrackAdClickEvent(const std::string& network, const std::string& source, const std::string& format,
                                      const std::string& location) {
    Track(EVENT_NAME_AD_CLICK, AdParameters(network, source, format, location));
}

void DefaultEvents::TrackAdMisconfigurationEvent(const std::string& location,
                                                 const std::vector<std::optional<AppConfigAd>>& locationAds) {
    EventParameters json{{"l", location}, {"ta", to_string(locationAds.size())}};
    std::string campaigns;
    bool nullCampaignAdded = false;
    for (const std::optional<AppConfigAd>& ad : locationAds) {
        if (ad) {
            campaigns += to_string(ad->campaign_id) + ";";
        } else if (!std::exchange(nullCampaignAdded, true)) {
            campaigns += fmt::format("{};", NULL_CAMPAIGN);
        }
    }
    if (!campaigns.empty()) {
        json["acd"] = campaigns;
    }
    Track(EVENT_NAME_AD_MISCONFIGURATION, std::move(json));
}

void DefaultEvents::TrackQuillClubEvent(const std::string& placement, const std::string& subPlacement,
                                        const std::string& panelLocation, const std::string& action,
                                        const std::string& category, const std::string& label) {
    Track(EVENT_NAME_QUILL_CLUB, ClubParameters(placement, subPlacement, panelLocation, action, category, label));
}

void DefaultEvents::TrackQuillClubEventA(const std::string& placement, const std::string& subPlacement,
                                         const std::string& panelLocation, const std::string& action,
                                         const std::string& category, const std::string& label) {
    Track(EVENT_NAME_QUILL_CLUB_A, ClubParameters(placement, subPlacement, panelLocation, action, category, label));
}

void DefaultEvents::TrackCustomEvent(const std::string& eventName, const std::string& category,
                                     const std::string& action, const std::string& label, std::optional<double> value,
                                     SendResultAction actionOnSent) {
    if (eventName.empty()) {
        engine::Log::Error("QuillPulseWrapper::TrackCustomEvent() - , Name is null or empty ...");
        return;
    }
    bool trimmed = false;
    const std::optional<std::string> valueText = DoubleToString(eventName, value, trimmed);
    EventParameters json;
    trimmed |= AddEventParameter(eventName, json, "c", category);
    trimmed |= AddEventParameter(eventName, json, "a", action);
    trimmed |= AddEventParameter(eventName, json, "l", label);
    trimmed |= AddEventParameter(eventName, json, "v", valueText.value_or(""));
    QuillPulseWrapper::TryTrackEvent(eventName, json.empty() ? std::nullopt : std::optional(std::move(json)),
                                     EventType::customEvent, std::move(actionOnSent), trimmed);
}

std::optional<std::string> DefaultEvents::DoubleToString(const std::string& eventName, std::optional<double> value,
                                                         bool& trimmed) {
    if (!value) {
        return std::nullopt;
    }
    const std::string text = FormatDouble(*value, QuillPulseWrapper::DOUBLE_FORMAT_TEXT);
    std::string kept = Cut(eventName, "value", text, VALUE_LENGTH_LIMIT);
    trimmed = kept.size() < text.size();
    return kept;
}

bool DefaultEvents::AddEventParameter(const std::string& eventName, EventParameters& json, const std::string& key,
                                      const std::string& value) {
    if (key.empty() || value.empty()) {
        return false;
    }
    std::string kept = Cut(eventName, key, value, QuillPulseWrapper::EVENT_FIELDS_LENGTH_LIMIT);
    const bool cut = kept.size() < value.size();
    json[key] = std::move(kept);
    return cut;
}

std::string DefaultEvents::EscapeStringForJson(std::string_view input) {
    std::string escaped;
    escaped.reserve(input.size());
    for (const char character : input) {
        switch (character) {
        case '\\': escaped += "\\\\"; break;
        case '"': escaped += "\\\""; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            if (static_cast<unsigned char>(character) < 0x20) {
                escaped += fmt::format("\\u{:04x}", static_cast<int>(character));
            } else {
                escaped += character;
            }
        }
    }
    return escaped;
}

} // namespace quillora::pulse
