#pragma once

#include "maker/ads/ad_quality/ad_quality_sdk.hpp"

namespace quillora::ads {

/// Starts the ad-quality SDK once the app configuration has been applied, and then declares the configuration ready.
/// Nothing else does, so ad mediation cannot start without this adapter.
class ISAdsQualitySdkWrapper {
public:
    /// At process start. The SDK must live for the rest of the run.
    static void Init(IAdQualitySdk& sdk);
    static bool IsInitialized();
    /// Capital letters and digits, each as likely.
    static std::string RandomString(int length);
};

} // namespace quillora::ads
