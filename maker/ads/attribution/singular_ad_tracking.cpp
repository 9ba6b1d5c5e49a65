#include "maker/ads/attribution/singular_ad_tracking.hpp"

#include "maker/ads/attribution/singular_wrapper.hpp"

namespace quillora::ads {

void SingularAdTracking::Init(IAttributionSdk& sdk) {
    static SingularAdTracking listener(sdk);
    AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(&listener);
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(&listener);
}

void SingularAdTracking::TrackAdImpressionEvent(const AdImpression& impression) {
    SingularWrapper::TrackAdImpressionEvent(impression.ad_network, impression.ad_type, impression.ad_impression_count);
    if (const std::optional<ImpressionData>& data = impression.impression_data) {
        _sdk.ReportAdRevenue({.adPlatform = data->ad_platform,
                              .currency = data->currency,
                              .revenue = data->value,
                              .adUnitId = data->ad_unit_id,
                              .adUnitName = data->ad_unit_name,
                              .impressionId = data->impression_id,
                              .networkName = data->ad_source,
                              .placementName = data->ad_placement,
                              .adType = data->ad_format});
    }
}

void SingularAdTracking::TrackAdDayImpressionEvents(int days_since_install, const AdImpression& impression) {
    SingularWrapper::TrackAdFirst24hImpressions(days_since_install, impression.ad_impression_count);
}

} // namespace quillora::ads
