#pragma once

#include "engine/core/screen.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/events/event_system.hpp"

#include <cmath>

namespace lumbrook {

/// Makes a finger travel about the same distance on every screen before a press turns into a drag: 8 pixels of a
/// 100-dpi screen. Where the screen's density is unknown the engine's own threshold stays.
class DragThreshold final : public engine::Component {
public:
    int referenceDPI = 100;
    float referencePixelDrag = 8;

    void OnCreate() override {
        // An unknown density reads as 0, which would make every touch a drag; the engine's threshold is kept then.
        if (const float dpi = engine::Screen::Dpi(); dpi > 0 && referenceDPI > 0) {
            // Halves go to the even neighbour.
            engine::ui::EventSystem::SetDragThreshold(
                std::nearbyint(referencePixelDrag * dpi / static_cast<float>(referenceDPI)));
        }
    }
};

} // namespace lumbrook
