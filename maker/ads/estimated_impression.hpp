#pragma once

#include "maker/base/ads/ad_service.hpp"

namespace quillora::ads {

/// The revenue of a show by a network that reports none itself: the configured rate for the type, if there is one.
inline std::optional<ImpressionData> EstimatedImpression(const AdService& service, std::string_view platform,
                                                         std::string_view ad_type) {
    const std::optional<double> rate = service.TryGetImpressionRate(ad_type);
    if (!rate) {
        return std::nullopt;
    }
    return ImpressionData{
        .ad_platform = std::string(platform), .ad_format = std::string(ad_type), .currency = "USD", .value = *rate};
}

} // namespace quillora::ads
