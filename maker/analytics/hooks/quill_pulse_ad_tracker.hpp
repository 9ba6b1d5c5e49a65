/*
 * Passes ad impressions from the ad helper on to DefaultEvents. Init adds one static object to the
 * helper's list, through which TrackAdImpressionEvent is reached.
 */
#pragma once

#include "maker/analytics/events/default_events.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"

namespace quillora::pulse {

/// Reports every shown ad as an impression event.
class QuillPulseAdTracker final : public AnalyticsHelper::IOnTrackAdImpressionEvent {
public:
    /// At process start.
    static void Init() {
        static QuillPulseAdTracker tracker;
        // The list holds a bare pointer, which the static keeps valid. Init must run once, as a
        // second call would add the same pointer again.
        AnalyticsHelper::onTrackAdImpressionEvents.push_back(&tracker);
    }

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::Trackers::quillpulse; }
    void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                const std::string& ad_impression_count, const std::string& keyword,
                                const std::optional<ImpressionData>& impression_data) override {
        // An empty optional must not be dereferenced, so without impression data the shorter
        // overload is used.
        if (impression_data) {
            DefaultEvents::TrackAdImpression(ad_network, ad_type, ad_impression_count, keyword, *impression_data);
        } else {
            DefaultEvents::TrackAdImpression(ad_network, ad_type, ad_impression_count, keyword);
        }
    }
};

} // namespace quillora::pulse
