#pragma once

#include "engine/storage/record.hpp"
#include "maker/analytics/events/send_result.hpp"

#include <deque>
#include <string>
#include <vector>

namespace quillora::pulse {

struct KeyValue {
    std::string k;
    std::string v;

    ENGINE_RECORD(k, v)
};

/// What the service allows for the events of one name, and how much of that this session has used. The defaults
/// block the event.
class EventConfig {
public:
    /// The event's name.
    std::string ev;
    /// Enabled.
    bool en = false;
    /// The most sends in a session and the most parameters; negative for no limit.
    int mts = 0;
    int mp = 0;
    /// Only installs whose sampling number is at most this send the event.
    double p = 0;
    /// Free parameters.
    std::vector<KeyValue> pr;

    ENGINE_RECORD(ev, en, mts, mp, p, pr)

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key) const;

    SendResult CanSend(double percentage) const;
    /// Counts an event that has passed the gate. Both times are on the client's clock.
    void UpdateStats(float trackedAt, float now);
    /// The event is banned for the session once `threshold` of them fall within `window` seconds.
    void SetThrottlingParameters(double window, int threshold);

private:
    bool CheckPercentage(double percentage) const { return percentage <= p; }
    bool CheckEventTrackCount() const { return mts < 0 || _sentEvents < mts; }
    void UpdateThrottling(float trackedAt, float now);

    int _sentEvents = 0;
    bool _eventThrottlingEnabled = false;
    bool _eventThrottlingReached = false;
    double _eventThrottlingWindow = 0;
    int _eventThrottlingThreshold = 0;
    std::deque<float> _lastEvents;
};

} // namespace quillora::pulse
