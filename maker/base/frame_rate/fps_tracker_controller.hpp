#pragma once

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
    /// Only the first listener counts. It must live for the rest of the run.
    static void SetFpsTracker(IFPSTrackerListener& tracker);
    static void Init();
    static void Update();
};

} // namespace quillora
