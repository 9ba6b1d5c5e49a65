/*
 * Forwards shown ads from the shared analytics lists to the attribution side by two routes. Counts
 * become named events through SingularWrapper, which drops them until the SDK has started, and
 * revenue goes to the SDK object directly.
 */
#include "maker/ads/attribution/singular_ad_tracking.hpp"

#include "maker/ads/attribution/singular_wrapper.hpp"

namespace quillora::ads {

void SingularAdTracking::Init(IAttributionSdk& sdk) {
    // The lists keep the address of this object, so it is static and lives until the process ends.
    // Init is meant to run once, since a second call would list the same listener again and report
    // each ad twice.
    static SingularAdTracking listener(sdk);
    AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(&listener);
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(&listener);
}

void SingularAdTracking::TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                                const std::string& ad_impression_count, const std::string& /*keyword*/,
                                                const std::optional<ImpressionData>& data) {
    SingularWrapper::TrackAdImpressionEvent(ad_network, ad_type, ad_impression_count);
    // A show without impression data still counts as an event, but no revenue is reported for it.
    if (data) {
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

void SingularAdTracking::TrackAdDayImpressionEvents(int days_since_install, const std::string& /*ad_network*/,
                                                    const std::string& /*ad_type*/,
                                                    const std::string& ad_impression_count) {
    SingularWrapper::TrackAdFirst24hImpressions(days_since_install, ad_impression_count);
}

} // namespace quillora::ads
