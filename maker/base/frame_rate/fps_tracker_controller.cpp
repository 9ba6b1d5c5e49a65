/*
 * Adds each frame's unscaled time to two sets of sums, one for the run and one for the current
 * minute, and passes both averages to the listener when the run's time reaches the next minute not
 * yet counted.
 */
#include "maker/base/frame_rate/fps_tracker_controller.hpp"

#include "engine/core/math.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora {
namespace {

int Fps(std::int64_t frames, double time) {
    return engine::RoundToInt(static_cast<double>(frames) / time);
}

} // namespace

void FPSTrackerController::SetFpsTracker(IFPSTrackerListener& tracker) {
    if (!fps_tracker) {
        fps_tracker = &tracker;
    }
}

void FPSTrackerController::Init() {
    total_time = 0;
    last_minute_time = 0;
    total_frames = 0;
    last_minute_frames = 0;
}

void FPSTrackerController::Update() {
    const float length = TimeUtils::unscaled_delta_time();
    total_time += length;
    last_minute_time += length;
    ++total_frames;
    ++last_minute_frames;
    if (total_time < static_cast<double>(minutes_passed + 1) * SECONDS_IN_MINUTE) {
        return;
    }
    ++minutes_passed;
    const int totalFps = Fps(total_frames, total_time);
    const int minuteFps = Fps(last_minute_frames, last_minute_time);
    // The minute starts anew even if no listener takes the result, so a declined minute is not
    // reported later. With 3600 frames in the first 60 seconds, both averages are 60.
    last_minute_time = 0;
    last_minute_frames = 0;
    if (fps_tracker && fps_tracker->CanSendEvent()) {
        fps_tracker->Track(static_cast<int>(minutes_passed * static_cast<std::int64_t>(SECONDS_IN_MINUTE)), totalFps,
                           minuteFps);
    }
}

} // namespace quillora
