#include "maker/base/ads/reporting/analytics_helper.hpp"

#include "engine/net/url.hpp"
#include "maker/base/ads/ad_location.hpp"
#include "maker/base/ads/ad_service.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <algorithm>

namespace quillora {
namespace {

constexpr double SECONDS_IN_DAY = 86400;
constexpr std::string_view MILESTONES[] = {"10", "20", "30", "40", "50"};
constexpr std::string_view FIRST_DAY_MILESTONES[] = {"2", "4", "6", "8", "10", "15", "20", "25"};

using Trackers = AnalyticsHelper::Trackers;

bool Includes(Trackers trackers, Trackers wanted) {
    return (static_cast<int>(trackers) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

} // namespace

void AnalyticsHelper::TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                             const std::string& ad_impression_count, const std::string& keyword,
                                             Trackers trackers, const std::optional<ImpressionData>& impression_data) {
    for (IOnTrackAdImpressionEvent* listener : onTrackAdImpressionEvents) {
        if (Includes(trackers, listener->GetTracker())) {
            listener->TrackAdImpressionEvent(ad_network, ad_type, ad_impression_count, keyword, impression_data);
        }
    }
}

void AnalyticsHelper::TrackAdDayImpressionEvents(const std::string& ad_network, const std::string& ad_type,
                                                 const std::string& ad_impression_count, Trackers trackers) {
    const auto now = static_cast<double>(engine::DateTime::UtcNow().UnixSeconds());
    const int days = static_cast<int>((now - SavedData::first_launch_timestamp) / SECONDS_IN_DAY);
    if (SavedData::first_launch_timestamp <= 0 || days < 0) {
        return;
    }
    for (IOnTrackAdDayImpressionEvents* listener : onTrackAdDayImpressionEvents) {
        if (Includes(trackers, listener->GetTracker())) {
            listener->TrackAdDayImpressionEvents(days, ad_network, ad_type, ad_impression_count);
        }
    }
}

std::string_view AnalyticsHelper::GetStartOfQueryParameter(std::string_view url) {
    // A text that is no absolute URL has its query from its first "?" on.
    const std::optional<engine::Url> parsed = engine::Url::Parse(url);
    const std::string_view query =
        parsed ? std::string_view(parsed->query) : url.substr(std::min(url.find('?'), url.size()));
    if (query.empty()) {
        return "?";
    }
    return query == "?" ? "" : "&";
}

void AnalyticsHelper::IncreaseAdImpressionCounter() {
    SavedData::SetInt(TOTAL_ADS_SHOWED_SAVE_KEY, SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY) + 1);
}

bool AnalyticsHelper::IsMilestone(std::string_view count) {
    return std::ranges::count(MILESTONES, count) > 0;
}

bool AnalyticsHelper::IsFirstDayMilestone(int days_since_install, std::string_view count) {
    return days_since_install <= 0 && std::ranges::count(FIRST_DAY_MILESTONES, count) > 0;
}

void AnalyticsHelper::TrackAdImpressions(std::string_view ad_network_title, std::string_view ad_event_type,
                                         const AdLocation* ad_location, std::string_view ad_type,
                                         const std::optional<ImpressionData>& impression_data, Trackers trackers) {
    if (ad_event_type != AdService::EVENT_SHOW || ad_type == AdData::TYPE_PANEL || !ad_location) {
        return;
    }
    try {
        const std::string count = std::to_string(SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY));
        const std::string title(ad_network_title);
        const std::string type(ad_type);
        TrackAdImpressionEvent(title, type, count, std::string(ad_location->keyword.getKeyword()), trackers,
                               impression_data);
        TrackAdDayImpressionEvents(title, type, count, trackers);
    } catch (const std::exception&) {
        // Analytics must never get in the way of the ad that is showing.
    }
}

void AnalyticsHelper::AppendAdSourceParameterToURL(std::string& url,
                                                   const std::optional<ImpressionData>& impression_data) {
    if (impression_data && !url.empty()) {
        const std::string& source = impression_data->ad_source;
        url += fmt::format("{}ad_source={}", GetStartOfQueryParameter(url),
                           source.empty() ? "unknown" : engine::EscapeUrlData(source));
    }
}

} // namespace quillora
