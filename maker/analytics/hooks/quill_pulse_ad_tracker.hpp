#pragma once

#include "maker/analytics/events/default_events.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"

namespace quillora::pulse {

/// Reports every shown ad as an impression event.
class QuillPulseAdTracker final : public IOnTrackAdImpressionEvent {
public:
    /// At process start.
    static void Init() {
        static QuillPulseAdTracker tracker;
        AnalyticsHelper::onTrackAdImpressionEvents.push_back(&tracker);
    }

    Trackers GetTracker() const override { return Trackers::quillpulse; }
    void TrackAdImpressionEvent(const AdImpression& impression) override {
        if (impression.impression_data) {
            DefaultEvents::TrackAdImpression(impression.ad_network, impression.ad_type, impression.ad_impression_count,
                                             impression.keyword, *impression.impression_data);
        } else {
            DefaultEvents::TrackAdImpression(impression.ad_network, impression.ad_type, impression.ad_impression_count,
                                             impression.keyword);
        }
    }
};

} // namespace quillora::pulse
