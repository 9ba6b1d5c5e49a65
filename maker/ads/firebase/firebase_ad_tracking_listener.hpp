#pragma once

#include "maker/base/ads/reporting/analytics_helper.hpp"

namespace quillora::ads {

/// Feeds every shown ad into the outside analytics SDK.
class FirebaseAdTrackingListener final : public AnalyticsHelper::IOnTrackAdImpressionEvent,
                                         public AnalyticsHelper::IOnTrackAdDayImpressionEvents {
public:
    /// What a currency that the SDK does not accept is sent as.
    static constexpr const char* DEFAULT_CURRENCY = "USD";

    /// At process start.
    static void Init();
    /// The code in capitals if the SDK accepts it, else "USD".
    static std::string GetFirebaseCurrency(std::string_view currency);

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::Trackers::firebase; }
    void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                const std::string& ad_impression_count, const std::string& keyword,
                                const std::optional<ImpressionData>& impression_data) override;
    void TrackAdDayImpressionEvents(int days_since_install, const std::string& ad_network, const std::string& ad_type,
                                    const std::string& ad_impression_count) override;
};

} // namespace quillora::ads
