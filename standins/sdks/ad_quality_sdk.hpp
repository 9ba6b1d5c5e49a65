#pragma once

#include "maker/ads/ad_quality/ad_quality_sdk.hpp"
#include "standins/conduct.hpp"

namespace standins {

/// Stands in for the outside ad-quality SDK. It reports its start from another thread, as that one does.
class AdQualitySdk final : public quillora::ads::IAdQualitySdk {
public:
    Conduct start = Conduct::Succeed;
    std::optional<bool> consent;
    /// One for each start.
    std::vector<quillora::ads::AdQualityConfig> configs;

    void SetUserConsent(bool given) override { consent = given; }
    void Initialize(const std::string& appKey, const quillora::ads::AdQualityConfig& config) override;
};

} // namespace standins
