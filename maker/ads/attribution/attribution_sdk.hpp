#pragma once

#include "engine/core/event.hpp"
#include "engine/net/url.hpp"

#include <cstdint>
#include <string>

namespace quillora::ads {

/// Texts that are empty are not passed on.
struct AttributionAdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementName;
    std::string adType;
};

/// The outside attribution SDK, in its mode for children's apps.
class IAttributionSdk {
public:
    engine::Event<int> ConversionValueUpdated;

    virtual ~IAttributionSdk() = default;

    /// False if the SDK's own object is missing from the app.
    virtual bool HasInstance() const = 0;
    virtual void SetSessionTimeout(std::int64_t seconds) = 0;
    virtual bool IsAllTrackingStopped() const = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void StopAllTracking() = 0;
    virtual void SetCredentials(const std::string& apiKey, const std::string& apiSecret) = 0;
    virtual void SetGlobalProperty(const std::string& name, const std::string& value, bool overrideExisting) = 0;
    virtual void LimitDataSharing(bool limited) = 0;
    virtual void TrackingUnder13() = 0;
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name, const engine::NamedTexts& arguments) = 0;
    virtual void ReportAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

} // namespace quillora::ads
