#pragma once

#include "engine/storage/record.hpp"
#include "maker/analytics/events/send_result.hpp"

#include <deque>
#include <string>
#include <vector>

namespace quillora::pulse {

struct QuillPulseEvent;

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

    /// What this session has used of the limits; never read from or written to the configuration's text.
    /// Sends left: -1 until the first check copies `mts` into it.
    int leftEvents = -1;
    bool eventThrottlingEnabled = false;
    /// Banned by throttling for the rest of the session.
    bool eventThrottlingReached = false;
    /// Seconds.
    double eventThrottlingWindow = 0;
    int eventThrottlingThreshold = 0;
    /// Send times within the window on the client's clock, oldest first.
    std::deque<float> lastEvents;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key) const;

    /// The entry's own rules: enabled, sampling and send count. `reason` is `Success` when it may be sent.
    bool CanSend(double percentage, SendResult& reason);
    bool CheckPercentage(double percentage) const { return percentage <= p; }
    bool CheckEventTrackCount();
    /// Counts an event that has passed the gate.
    void UpdateStats(const QuillPulseEvent& event);
    /// The event is banned for the session once `threshold` of them fall within `window` seconds.
    void SetThrottlingParameters(double window, int threshold);
    void UpdateThrottling(const QuillPulseEvent& event);
};

} // namespace quillora::pulse
