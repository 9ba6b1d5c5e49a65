#pragma once

#include "engine/time/routine.hpp"
#include "maker/ads/ad_quality/ad_quality_sdk.hpp"

#include <string_view>

namespace quillora::ads {

/// Starts the ad-quality SDK once the app configuration has been applied, and then declares the configuration ready.
/// Nothing else does, so ad mediation cannot start without this adapter.
class ISAdsQualitySdkWrapper {
public:
    /// The saved key of the user id that the SDK is given, the same in every run.
    static constexpr std::string_view ADS_QUALITY_UID = "soomla_uid";

    /// At process start. The SDK must live for the rest of the run.
    static void Init(IAdQualitySdk& sdk);
    /// At each parse of the app configuration; starts the SDK once, or releases the configuration at once without a
    /// key for it.
    static void OnAppConfigInitialized(IAdQualitySdk& sdk);
    /// Releases the configuration if the SDK has not answered within five seconds.
    static engine::Routine TimeOut();
    static bool is_initialized();
    /// Capital letters and digits, each as likely.
    static std::string RandomString(int length);

private:
    /// The SDK has been started in this process.
    static inline bool initialized = false;
};

} // namespace quillora::ads
