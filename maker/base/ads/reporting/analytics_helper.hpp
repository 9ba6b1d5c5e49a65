#pragma once

#include "maker/base/ads/ad_records.hpp"

#include <optional>
#include <vector>

namespace quillora {

struct AdLocation;

/// Counts the ads that the player has seen and passes each to the listeners that the analytics packages install.
class AnalyticsHelper {
public:
    /// One flag for each analytics package.
    enum class Trackers { firebase = 1, singular = 2, quillpulse = 4 };

    /// Hears of each shown ad. `ad_impression_count` is how many ads the player has seen with this one, as decimal
    /// text.
    class IOnTrackAdImpressionEvent {
    public:
        virtual ~IOnTrackAdImpressionEvent() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                            const std::string& ad_impression_count, const std::string& keyword,
                                            const std::optional<ImpressionData>& impression_data) = 0;
    };

    class IOnTrackAdDayImpressionEvents {
    public:
        virtual ~IOnTrackAdDayImpressionEvents() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdDayImpressionEvents(int days_since_install, const std::string& ad_network,
                                                const std::string& ad_type, const std::string& ad_impression_count) = 0;
    };

    /// The saved count of the ads that the player has seen.
    static constexpr const char* TOTAL_ADS_SHOWED_SAVE_KEY = "total_ads_finished";
    /// Every flag of `Trackers`.
    static constexpr Trackers ALL_TRACKERS = static_cast<Trackers>(7);

    // Packages append to these at process start; the listeners must live for the rest of the run.
    static inline std::vector<IOnTrackAdImpressionEvent*> onTrackAdImpressionEvents;
    static inline std::vector<IOnTrackAdDayImpressionEvents*> onTrackAdDayImpressionEvents;

    static void IncreaseAdImpressionCounter();
    // The counts of seen ads, as decimal text, for which the outside SDKs get an event of their own.
    static bool IsMilestone(std::string_view count);
    static bool IsFirstDayMilestone(int days_since_install, std::string_view count);
    /// Only the show of anything but a panel, at a known location, reaches the listeners. Their failures are dropped.
    static void TrackAdImpressions(std::string_view ad_network_title, std::string_view ad_event_type,
                                   const AdLocation* ad_location, std::string_view ad_type,
                                   const std::optional<ImpressionData>& impression_data,
                                   Trackers trackers = ALL_TRACKERS);
    /// To the listeners of the wanted trackers, in the order they came.
    static void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                       const std::string& ad_impression_count, const std::string& keyword,
                                       Trackers trackers, const std::optional<ImpressionData>& impression_data);
    /// The same, with the whole days since the first launch; nothing before the store knows that launch.
    static void TrackAdDayImpressionEvents(const std::string& ad_network, const std::string& ad_type,
                                           const std::string& ad_impression_count, Trackers trackers);
    static void AppendAdSourceParameterToURL(std::string& url, const std::optional<ImpressionData>& impression_data);
    /// What comes before one more query parameter of `url`.
    static std::string_view GetStartOfQueryParameter(std::string_view url);
};

constexpr AnalyticsHelper::Trackers operator|(AnalyticsHelper::Trackers a, AnalyticsHelper::Trackers b) {
    return static_cast<AnalyticsHelper::Trackers>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace quillora
