#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"

namespace quillora::debug {

/// Add it to any scene to get, for the rest of the run, a strip of the latest frame times with the frame rate. A touch
/// in the screen's top left corner shows and hides the strip. It needs neither the console nor the phone's plugin.
class PerformanceMonitor final : public engine::Component {
public:
    /// A frame this long fills the strip's height.
    static constexpr engine::Seconds maxDeltaTime = 0.1F;
    /// Frame rates shown a second.
    static constexpr float fpsUpdateRate = 1;
    /// Columns of each of the two pictures, one a frame.
    static constexpr int maxMsCount = 300;

    /// The one made by the installation builds the strip; any other installs one when it first runs.
    explicit PerformanceMonitor(bool installed = false);
    ~PerformanceMonitor() override;

    void OnFirstRun() override;
    void OnUpdate() override;

private:
    struct Strip;

    void BuildImages();
    void Count(engine::Seconds frame);
    void PaintColumn(engine::Seconds frame);

    bool _installed;
    std::unique_ptr<Strip> _strip;
    int _framesCounted = 0;
    engine::Seconds _timeCounted = 0;
};

} // namespace quillora::debug
