#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/events/pointer_event.hpp"

#include <vector>

namespace lumbrook::claw {

/// Reports presses and drags on the machine's back wall. Of several fingers only the first presses.
class BackgroundTouchListener final : public engine::Component,
                                      public engine::ui::PressHandler,
                                      public engine::ui::DragHandler {
public:
    /// With the place in the world.
    engine::Event<engine::Vec3> PressedDown;
    engine::Event<const engine::ui::PointerEvent&> Dragged;

    void OnPointerDown(const engine::ui::PointerEvent& event) override {
        if (_registeredTouches.empty() && event.hit.IsValid()) {
            PressedDown.Raise(event.pressHit.worldPosition);
        }
        _registeredTouches.push_back(event.fingerId);
    }

    void OnPointerUp(const engine::ui::PointerEvent& event) override { std::erase(_registeredTouches, event.fingerId); }

    void OnBeginDrag(const engine::ui::PointerEvent& event) override {
        if (!_registeredTouches.empty()) {
            Dragged.Raise(event);
        }
    }

    // Fingers that lift meanwhile are not reported.
    void OnPause(bool /*paused*/) override { _registeredTouches.clear(); }
    void OnDeactivate() override { _registeredTouches.clear(); }

private:
    std::vector<int> _registeredTouches;
};

} // namespace lumbrook::claw
