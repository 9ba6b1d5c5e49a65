#pragma once

#include "engine/core/ref.hpp"
#include "maker/base/frame_rate/fps_tracker_controller.hpp"

#include <optional>
#include <string>
#include <vector>

namespace quillora::pulse {

/// Reports the frame rate at the play times that the configuration lists, one time per report and in list order.
class FPSTrackerListener final : public IFPSTrackerListener, public engine::Tracked {
public:
    /// At process start.
    static void Init();

    /// Reads its due times when the client is initialised, at once if it is already.
    FPSTrackerListener();

    bool CanSendEvent() const override;
    void Track(int second, int totalFps, int minuteFps) override;
    void OnQuillPulseLoaded();
    /// The due times of the configuration, as its text; none without them.
    static std::optional<std::string> GetAnalyticsValues();

private:
    /// Seconds of play, in the configuration's order; none when the configuration names none.
    std::optional<std::vector<int>> tracked_on;
    /// The next due time.
    int currently_tracked_index = 0;
};

} // namespace quillora::pulse
