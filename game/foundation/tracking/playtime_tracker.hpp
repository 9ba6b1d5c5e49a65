#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"

namespace lumbrook {

/// Reports each play-time group as it is reached, for the first five hours of installs that ran it from their first
/// start. There is one, on the persistent carrier.
class PlaytimeTracker final : public engine::Component {
public:
    /// Only the first tracker of the process looks at the switch and sends the group it starts in.
    void OnFirstRun() override;
    void OnUpdate() override;

    /// Until the play time passes the last group, on installs that track it at all.
    bool CanRunTracker() const { return _canRunTracker; }

private:
    static inline bool initComplete = false;

    bool _canRunTracker = true;
    /// Until the next milestone.
    engine::Seconds _eventTrackTimer = 0;
};

} // namespace lumbrook
