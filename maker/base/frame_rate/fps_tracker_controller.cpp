#include "maker/base/frame_rate/fps_tracker_controller.hpp"

#include "engine/core/math.hpp"
#include "maker/base/system/time_utils.hpp"

#include <utility>

namespace quillora {
namespace {

constexpr int SECONDS_IN_MINUTE = 60;

struct Sample {
    double time = 0;
    std::int64_t frames = 0;

    void AddFrame(double length) {
        time += length;
        ++frames;
    }
    int Fps() const { return engine::RoundToInt(static_cast<double>(frames) / time); }
};

Sample total;
Sample last_minute;
int minutes_passed = 0;
IFPSTrackerListener* fps_tracker = nullptr;

} // namespace

void FPSTrackerController::SetFpsTracker(IFPSTrackerListener& tracker) {
    if (!fps_tracker) {
        fps_tracker = &tracker;
    }
}

void FPSTrackerController::Init() {
    total = {};
    last_minute = {};
}

void FPSTrackerController::Update() {
    const float length = TimeUtils::GetUnscaledDeltaTime();
    total.AddFrame(length);
    last_minute.AddFrame(length);
    if (total.time < (minutes_passed + 1) * SECONDS_IN_MINUTE) {
        return;
    }
    ++minutes_passed;
    const Sample minute = std::exchange(last_minute, {});
    if (fps_tracker && fps_tracker->CanSendEvent()) {
        fps_tracker->Track(minutes_passed * SECONDS_IN_MINUTE, total.Fps(), minute.Fps());
    }
}

} // namespace quillora
