/*
 * Applies one event name's limits and reads its free parameters. `CanSend` must pass before
 * `UpdateStats` counts the event, and that count decides the later `CanSend` calls. Throttling
 * acts through the same gate, by switching the entry off.
 */
#include "maker/analytics/client/event_config.hpp"

#include "maker/analytics/events/quill_pulse_event.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/system/math_utils.hpp"

#include <algorithm>

namespace quillora::pulse {

// If a key occurs twice, the first entry wins.
std::string EventConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto pair = std::ranges::find(pr, key, &KeyValue::k);
    return pair == pr.end() ? std::string(fallback) : pair->v;
}

int EventConfig::GetInt(std::string_view key, int fallback) const {
    return engine::ParseInt(GetString(key)).value_or(fallback);
}

// A key with an empty value counts as missing.
float EventConfig::GetFloat(std::string_view key, float fallback) const {
    const std::string text = GetString(key);
    return text.empty() ? fallback : MathUtils::ParseFloat(text, fallback);
}

bool EventConfig::GetBool(std::string_view key) const {
    const std::string text = engine::ToLower(GetString(key));
    return text == "true" || text == "t" || text == "1";
}

// The first failing rule sets `reason`. A throttled entry is also disabled, so the flag tells a
// ban from an entry the configuration switched off.
bool EventConfig::CanSend(double percentage, SendResult& reason) {
    if (!en) {
        reason = eventThrottlingReached ? SendResult::FailedThrottleLimitsReached : SendResult::FailedEventDisabled;
    } else if (!CheckPercentage(percentage)) {
        reason = SendResult::FailedEventPercentage;
    } else if (!CheckEventTrackCount()) {
        reason = SendResult::FailedEventTrackLimitsReached;
    } else {
        reason = SendResult::Success;
    }
    return reason == SendResult::Success;
}

// With `mts` 2 the first check copies 2 into `leftEvents`, two counted sends bring it to 0, and
// the third check fails. Because sends are counted only after a passed check, the count never
// falls back to the -1 that would refill it.
bool EventConfig::CheckEventTrackCount() {
    if (mts < 0) {
        return true;
    }
    if (leftEvents == -1) {
        leftEvents = mts;
    }
    return leftEvents > 0;
}

void EventConfig::UpdateStats(const QuillPulseEvent& event) {
    if (mts >= 0) {
        --leftEvents;
    }
    if (eventThrottlingEnabled) {
        UpdateThrottling(event);
    }
}

void EventConfig::SetThrottlingParameters(double window, int threshold) {
    eventThrottlingEnabled = true;
    eventThrottlingWindow = window;
    eventThrottlingThreshold = threshold;
}

void EventConfig::UpdateThrottling(const QuillPulseEvent& event) {
    lastEvents.push_back(event.realtimeSinceStartup);
    const float now = QuillPulseWrapper::RealtimeSinceStartup();
    // A time exactly a window old stays.
    while (!lastEvents.empty() && lastEvents.front() + eventThrottlingWindow < now) {
        lastEvents.pop_front();
    }
    // The event that reaches the threshold has already passed the gate; the ban hits the next one.
    // With a window of 10 and a threshold of 3, sends at 1, 4 and 9 seconds ban the event at 9.
    if (std::ssize(lastEvents) >= eventThrottlingThreshold) {
        en = false;
        eventThrottlingReached = true;
        SDKDebug::Log(ServiceName::QuillPulse,
                      "EventConfig::UpdateThrottling(QuillPulseEvent) - " + ev + " is banned for this session!");
    }
}

} // namespace quillora::pulse
