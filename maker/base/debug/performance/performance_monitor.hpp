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
    /// One pixel for each frame.
    static constexpr std::size_t maxMsCount = 300;

    void OnFirstRun() override;
};

} // namespace quillora::debug
