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

    /// The shortest swipe on a screen of `referenceResolution`, in pixels; it scales with the screen's area.
    float minSwipeLength = 200;
    engine::Vec2 referenceResolution{2000, 2000};

    void OnActivate() override;
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnBeginDrag(const engine::ui::PointerEvent& event) override { TrackPointer(event); }
    void OnDrag(const engine::ui::PointerEvent& event) override { TrackPointer(event); }
    void OnPointerUp(const engine::ui::PointerEvent& event) override { TrackPointer(event); }

private:
    void TrackPointer(const engine::ui::PointerEvent& event);
    void EvaluateSwipe();

    engine::Vec2 pointerDownPos{0, 0};
    /// The latest position during the press.
    engine::Vec2 pointerUpPos{0, 0};
    float adjustedMinSwipeLength = 0;
    /// This press has swiped already.
    bool swipeOccured = false;
};

} // namespace quillora::subscription
