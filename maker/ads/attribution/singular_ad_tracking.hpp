#pragma once

#include "maker/ads/attribution/attribution_sdk.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"

namespace quillora::ads {

/// Passes every shown ad and its revenue to the attribution SDK.
class SingularAdTracking final : public AnalyticsHelper::IOnTrackAdImpressionEvent,
                                 public AnalyticsHelper::IOnTrackAdDayImpressionEvents {
public:
    explicit SingularAdTracking(IAttributionSdk& sdk) : _sdk(sdk) {}

    /// At process start. The SDK must live for the rest of the run.
    static void Init(IAttributionSdk& sdk);

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::Trackers::singular; }
    void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                const std::string& ad_impression_count, const std::string& keyword,
                                const std::optional<ImpressionData>& impression_data) override;
    void TrackAdDayImpressionEvents(int days_since_install, const std::string& ad_network, const std::string& ad_type,
                                    const std::string& ad_impression_count) override;

private:
    IAttributionSdk& _sdk;
};

} // namespace quillora::ads
