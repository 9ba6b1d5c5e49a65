#pragma once

#include "engine/scene/component.hpp"

namespace quillora::debug {

/// Add it to any scene to get, for the rest of the run, a strip of the latest frame times with the frame rate. A touch
/// in the screen's top left corner shows and hides the strip. It needs neither the console nor the phone's plugin.
class PerformanceMonitor final : public engine::Component {
public:
    void OnFirstRun() override;
};

} // namespace quillora::debug
