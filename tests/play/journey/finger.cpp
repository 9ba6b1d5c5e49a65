#include "tests/play/journey/finger.hpp"

#include "engine/platform/application.hpp"
#include "tests/play/journey/sight.hpp"

namespace journey {
namespace {

using namespace engine;

constexpr Seconds SHORTEST_THOUGHT = 1;
constexpr Seconds LONGEST_THOUGHT = 3;
constexpr Seconds DRUM_INTERVAL = 0.4F;
constexpr Seconds SWIPE_TIME = 0.8F;
/// Screen pixels a frame.
constexpr float CARRY_SPEED = 9;
/// The first move is a tug, since whoever sits on a toy is only lifted by a quick one.
constexpr Vec2 TUG{0, 36};
constexpr float CLOSE_ENOUGH = 12;
constexpr Seconds LONGEST_CARRY = 12;
/// The share of the screen, on each side, that a carrying finger stays out of. The view scrolls before that.
constexpr float RIM = 0.06F;

Vec2 WithinReach(Vec2 point) {
    point = glm::clamp(point, ScreenAt(RIM, 0), ScreenAt(1 - RIM, 1));
    const Vec2 middle = ScreenAt(0.5F, 0.5F);
    while (IsUnderInterface(point) && std::abs(point.y - middle.y) > CARRY_SPEED) {
        point.y += Sign(middle.y - point.y) * CARRY_SPEED;
    }
    return point;
}

} // namespace

void Finger::Ponder() {
    Wait(Between(SHORTEST_THOUGHT, LONGEST_THOUGHT));
}

void Finger::Press(drive::Target target) {
    _app.Tap(target);
    Ponder();
}

void Finger::Drum(drive::Target target) {
    _app.Tap(target);
    Wait(DRUM_INTERVAL);
}

bool Finger::TryPress(std::string_view button) {
    const bool canPress = CanPress(button);
    if (canPress) {
        Press(button);
    }
    return canPress;
}

void Finger::Swipe(Vec2 from, Vec2 to) {
    _app.Drag(from, to, SWIPE_TIME);
    Wait(DRUM_INTERVAL);
}

void Finger::Carry(Vec2 from, const std::function<std::optional<Vec2>()>& steer) {
    _app.Down(from);
    Vec2 finger = from + TUG;
    _app.Move(finger, Application::FRAME_TIME);
    Wait(DRUM_INTERVAL);
    for (const double end = Now() + LONGEST_CARRY; Now() < end;) {
        const std::optional<Vec2> way = steer();
        if (!way || glm::length(*way) < CLOSE_ENOUGH) {
            break;
        }
        finger = WithinReach(finger + glm::normalize(*way) * CARRY_SPEED);
        _app.Move(finger, Application::FRAME_TIME);
    }
    _app.Up();
    Ponder();
}

} // namespace journey
