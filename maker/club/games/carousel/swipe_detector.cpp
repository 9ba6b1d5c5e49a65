/*
 * Compares the pointer's position with where the press began and raises one direction, along the
 * longer axis, once the distance reaches a threshold. A flag then silences the rest of the press
 * until the next one clears it.
 */
#include "maker/club/games/carousel/swipe_detector.hpp"

#include "engine/core/screen.hpp"

namespace quillora::subscription {

void SwipeDetector::OnActivate() {
    const engine::Vec2 screen = engine::Screen::Size();
    // Worked out once per activation. A screen of 1000 by 2000 has half the reference area, so 200
    // becomes 100 pixels.
    adjustedMinSwipeLength = minSwipeLength / (referenceResolution.x * referenceResolution.y) * (screen.x * screen.y);
}

void SwipeDetector::OnPointerDown(const engine::ui::PointerEvent& event) {
    swipeOccured = false;
    pointerDownPos = event.position;
}

void SwipeDetector::TrackPointer(const engine::ui::PointerEvent& event) {
    if (swipeOccured) {
        return;
    }
    pointerUpPos = event.position;
    EvaluateSwipe();
}

void SwipeDetector::EvaluateSwipe() {
    if (swipeOccured || glm::distance(pointerDownPos, pointerUpPos) < adjustedMinSwipeLength) {
        return;
    }
    const engine::Vec2 back = pointerDownPos - pointerUpPos;
    swipeOccured = true;
    // An exact diagonal counts as vertical.
    if (std::abs(back.x) > std::abs(back.y)) {
        OnSwiped.Raise(back.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    } else {
        OnSwiped.Raise(back.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    }
}

} // namespace quillora::subscription
