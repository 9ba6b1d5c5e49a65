#pragma once

#include "maker/analytics/client/event_config.hpp"

namespace quillora::pulse {

/// The analytics service's configuration for this app.
struct QuillPulseConfig {
    std::optional<std::string> country;
    std::string trackingEndpoint;
    bool defaultEventsEnabled = false;
    bool customEventsEnabled = false;
    /// Seconds; a longer session sends nothing more.
    double maxSessionLength = 0;
    std::string value_schema;
    int platformId = 0;
    /// The service's clock in milliseconds, from which the events' times are counted.
    std::int64_t timestamp = 0;
    bool eventThrottlingEnabled = false;
    /// Seconds.
    int eventThrottlingWindow = 0;
    int eventThrottlingThreshold = 0;
    std::optional<std::vector<EventConfig>> defaultEvents;
    std::vector<EventConfig> customEvents;

    ENGINE_RECORD(country, trackingEndpoint, defaultEventsEnabled, customEventsEnabled, maxSessionLength, value_schema,
                  platformId, timestamp, eventThrottlingEnabled, eventThrottlingWindow, eventThrottlingThreshold,
                  defaultEvents, customEvents)

    bool IsValid() const { return defaultEvents && !trackingEndpoint.empty(); }
    /// The default events, then the custom ones.
    std::vector<EventConfig*> AllEvents();
    void UpdateEventThrottling();
};

} // namespace quillora::pulse
