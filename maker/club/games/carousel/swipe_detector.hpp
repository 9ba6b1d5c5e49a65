#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/events/pointer_event.hpp"

namespace quillora::subscription {

/// Where the finger came from: one that moves left gives `Right`.
enum class SwipeDirection { None, Up, Down, Left, Right };

/// Turns a press on its node into at most one swipe, as soon as the finger has gone far enough.
class SwipeDetector final : public engine::Component, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    engine::Event<SwipeDirection> OnSwiped;

    void OnPointerDown(const engine::ui::PointerEvent& event) override { _pointerDownPos = event.position; }
    void OnPointerUp(const engine::ui::PointerEvent& event) override { EvaluateSwipe(event.position); }
    void OnDrag(const engine::ui::PointerEvent& event) override { EvaluateSwipe(event.position); }

private:
    void EvaluateSwipe(engine::Vec2 position);

    /// None once this press has swiped.
    std::optional<engine::Vec2> _pointerDownPos;
};

} // namespace quillora::subscription
