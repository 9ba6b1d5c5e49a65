#include "maker/analytics/client/event_config.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/system/math_utils.hpp"

#include <algorithm>

namespace quillora::pulse {

std::string EventConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto pair = std::ranges::find(pr, key, &KeyValue::k);
    return pair == pr.end() ? std::string(fallback) : pair->v;
}

int EventConfig::GetInt(std::string_view key, int fallback) const {
    return engine::ParseInt(GetString(key)).value_or(fallback);
}

float EventConfig::GetFloat(std::string_view key, float fallback) const {
    const std::string text = GetString(key);
    return text.empty() ? fallback : MathUtils::ParseFloat(text, fallback);
}

bool EventConfig::GetBool(std::string_view key) const {
    const std::string text = engine::ToLower(GetString(key));
    return text == "true" || text == "t" || text == "1";
}

SendResult EventConfig::CanSend(double percentage) const {
    if (!en) {
        return _eventThrottlingReached ? SendResult::FailedThrottleLimitsReached : SendResult::FailedEventDisabled;
    }
    if (!CheckPercentage(percentage)) {
        return SendResult::FailedEventPercentage;
    }
    return CheckEventTrackCount() ? SendResult::Success : SendResult::FailedEventTrackLimitsReached;
}

void EventConfig::UpdateStats(float trackedAt, float now) {
    ++_sentEvents;
    if (_eventThrottlingEnabled) {
        UpdateThrottling(trackedAt, now);
    }
}

void EventConfig::SetThrottlingParameters(double window, int threshold) {
    _eventThrottlingEnabled = true;
    _eventThrottlingWindow = window;
    _eventThrottlingThreshold = threshold;
}

void EventConfig::UpdateThrottling(float trackedAt, float now) {
    _lastEvents.push_back(trackedAt);
    while (!_lastEvents.empty() && _lastEvents.front() + _eventThrottlingWindow < now) {
        _lastEvents.pop_front();
    }
    if (std::ssize(_lastEvents) >= _eventThrottlingThreshold) {
        en = false;
        _eventThrottlingReached = true;
        SDKDebug::Log(ServiceName::QuillPulse,
                      "EventConfig::UpdateThrottling(QuillPulseEvent) - " + ev + " is banned for this session!");
    }
}

} // namespace quillora::pulse
