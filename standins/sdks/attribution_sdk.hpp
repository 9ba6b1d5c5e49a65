/*
 * One object implements both the advertising and the subscription interface, so its public fields
 * show the calls from both sides together. Settings keep the latest value, while events and
 * revenues pile up in call order.
 */
#pragma once

#include "maker/ads/attribution/attribution_sdk.hpp"
#include "maker/club/tracking/attribution_user.hpp"

#include <map>
#include <optional>

namespace standins {

/// Stands in for the outside attribution SDK: it records what it is given and sends nothing.
class AttributionSdk final : public quillora::ads::IAttributionSdk, public quillora::subscription::IAttributionUser {
public:
    using Text = const std::string&;

    struct SentEvent {
        std::string name;
        engine::NamedTexts arguments;
    };

    // No method here changes it; whoever owns the object sets it.
    bool hasInstance = true;

    std::int64_t sessionTimeout = 0;
    // Only reported back: events and revenues are still recorded while it is set.
    bool trackingStopped = false;
    std::string apiKey;
    std::map<std::string, std::string> globalProperties;
    bool dataSharingLimited = false;
    bool under13 = false;
    bool started = false;
    // Empty before an id is set and after it is unset; an empty text still counts as an id.
    std::optional<std::string> customUserId;
    std::vector<SentEvent> events;
    std::vector<quillora::ads::AttributionAdRevenue> revenues;

    bool HasInstance() const override { return hasInstance; }
    void SetSessionTimeout(std::int64_t seconds) override { sessionTimeout = seconds; }
    bool IsAllTrackingStopped() const override { return trackingStopped; }
    void ResumeAllTracking() override { trackingStopped = false; }
    void StopAllTracking() override { trackingStopped = true; }
    void SetCredentials(Text key, Text /*secret*/) override { apiKey = key; }
    void SetGlobalProperty(Text name, Text value, bool overrideExisting) override {
        // With "a" held as "1", setting "2" without `overrideExisting` leaves "1". A new name is
        // stored either way.
        if (overrideExisting || !globalProperties.contains(name)) {
            globalProperties[name] = value;
        }
    }
    void LimitDataSharing(bool limited) override { dataSharingLimited = limited; }
    void TrackingUnder13() override { under13 = true; }
    void Start() override { started = true; }
    void SendEvent(Text name, const engine::NamedTexts& arguments) override { events.push_back({name, arguments}); }
    void ReportAdRevenue(const quillora::ads::AttributionAdRevenue& revenue) override { revenues.push_back(revenue); }

    void SetCustomUserId(Text id) override { customUserId = id; }
    void UnsetCustomUserId() override { customUserId.reset(); }
};

} // namespace standins
