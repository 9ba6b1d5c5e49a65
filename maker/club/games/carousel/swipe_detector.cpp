#include "maker/club/games/carousel/swipe_detector.hpp"

#include "engine/core/screen.hpp"

namespace quillora::subscription {
namespace {

/// In pixels on a screen of the reference area; it scales with the screen's area.
constexpr float MIN_SWIPE_LENGTH = 200;
constexpr float REFERENCE_AREA = 2000 * 2000;

} // namespace

void SwipeDetector::EvaluateSwipe(engine::Vec2 position) {
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Vec2 back = _pointerDownPos.value_or(position) - position;
    if (glm::length(back) < MIN_SWIPE_LENGTH / REFERENCE_AREA * screen.x * screen.y) {
        return;
    }
    _pointerDownPos.reset();
    if (std::abs(back.x) > std::abs(back.y)) {
        OnSwiped.Raise(back.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    } else {
        OnSwiped.Raise(back.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    }
}

} // namespace quillora::subscription
