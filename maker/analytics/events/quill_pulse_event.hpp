#pragma once

#include "engine/core/ordered_map.hpp"
#include "maker/analytics/events/send_result.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Json;
}

namespace quillora {
struct InstallRefererData;
}

namespace quillora::pulse {

enum class EventType { defaultEvent, customEvent };

/// An absent value counts as a parameter at the gate, but is not written.
using EventParameters = engine::OrderedMap<std::string, std::optional<std::string>>;

/// One analytics event. The first group of fields is set when it is tracked, the rest just before it is sent.
struct QuillPulseEvent {
    std::string eventName;
    std::optional<EventParameters> eventParameters{};
    EventType eventType = EventType::defaultEvent;
    SendResultAction sendResultAction{};
    bool isTrimmed = false;
    /// On the client's clock.
    float realtimeSinceStartup = 0;

    /// Milliseconds since 1970 UTC.
    std::int64_t timeStamp = 0;
    std::int64_t installTimeStamp = 0;
    std::int64_t userID = 0;
    EventParameters userParameters{};
    int sessionNumber = 0;
    std::string appID{};
    int appVersionCode = 0;
    std::optional<std::string> country{};
    int platform = 0;
    int majorVersion = 0;
    int minorVersion = 0;
    std::optional<std::string> installSourceName{};
    std::optional<std::string> installSourceMedium{};
    std::optional<std::string> installSourceSource{};
    std::string deviceID{};
    std::optional<int> abTestId{};
    std::optional<int> abTestVariantId{};

    /// The service wants every value as a text, numbers too.
    engine::Json ToJson() const;
    void InvokeResultAction(SendResult result) const;
    void SetInstallSourceData(const std::optional<InstallRefererData>& data);
};

/// An empty text stands for one that is not known.
std::optional<std::string> AbsentIfEmpty(std::string text);
/// With at most ten decimals and no trailing zeros.
std::string FormatDouble(double value);

} // namespace quillora::pulse
