#pragma once

#include "maker/base/frame_rate/fps_tracker_controller.hpp"

#include <deque>

namespace quillora::pulse {

/// Reports the frame rate at the play times that the configuration lists, one time per report and in list order.
class FPSTrackerListener final : public IFPSTrackerListener {
public:
    /// At process start.
    static void Init();

    bool CanSendEvent() const override { return !_trackedOn.empty(); }
    void Track(int second, int totalFps, int minuteFps) override;

private:
    void OnQuillPulseLoaded();

    /// The due times that are still to come, in seconds.
    std::deque<int> _trackedOn;
};

} // namespace quillora::pulse
