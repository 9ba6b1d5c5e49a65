#pragma once

#include <cstdint>

namespace quillora {

class IFPSTrackerListener {
public:
    virtual ~IFPSTrackerListener() = default;

    virtual bool CanSendEvent() const = 0;
    virtual void Track(int second, int totalFps, int minuteFps) = 0;
};

/// Counts every frame and reports, at each full minute, the average frame rates of the run and of that minute.
class FPSTrackerController {
public:
    static constexpr double SECONDS_IN_MINUTE = 60.0;

    // Since `Init`, and since the last full minute.
    static inline double total_time = 0;
    static inline double last_minute_time = 0;
    static inline std::int64_t total_frames = 0;
    static inline std::int64_t last_minute_frames = 0;
    /// The full minutes already reported.
    static inline std::int64_t minutes_passed = 0;
    static inline IFPSTrackerListener* fps_tracker = nullptr;

    /// Only the first listener counts. It must live for the rest of the run.
    static void SetFpsTracker(IFPSTrackerListener& tracker);
    static void Init();
    static void Update();
};

} // namespace quillora
