/*
 * Slides the camera sideways according to how far the claw's screen position lies inside the left
 * or right quarter of the screen. `SetBounds` has to come first, since every move is clamped to
 * the limits that `UpdateBounds` derives from the machine's edges and the current view width.
 */
#include "game/claw/machine/camera_controller.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

float CameraController::ScreenWidthOffset() {
    return Screen::Size().x / 100 * 25;
}

float CameraController::TouchOffset() {
    return Screen::Size().x - ScreenWidthOffset();
}

float CameraController::CameraHalfWidth() const {
    return _gameCamera.OrthographicSize() * _gameCamera.Aspect();
}

void CameraController::SetBounds(Vec2 edges) {
    _initialBounds = edges;
    UpdateBounds();
}

void CameraController::UpdateBounds() {
    const float middle = (_initialBounds.x + _initialBounds.y) / 2;
    // With edges -13 and 13, a half width of 8 gives limits of -5 and 5. A half width of 15 would
    // cross them over to 2 and -2, so the middle, 0, replaces both.
    _bounds = {std::min(_initialBounds.x + CameraHalfWidth(), middle),
               std::max(_initialBounds.y - CameraHalfWidth(), middle)};
    // A narrower view may leave the camera beyond the machine's walls.
    MoveBy(0);
    UpdatePositionX(_lastInputPosition);
}

void CameraController::UpdatePositionX(float inputPositionX) {
    const float offset = ScreenWidthOffset();
    float depth = 0;
    if (inputPositionX > TouchOffset()) {
        // Grows from 0 at the quarter's border to 1 at the screen's edge: on a screen 1920 wide, x
        // = 1680 gives (1680 - 1440) / 480 = 0.5. The left side mirrors this down to -1.
        depth = (inputPositionX - TouchOffset()) / offset;
    } else if (inputPositionX < offset) {
        depth = (inputPositionX - offset) / offset;
    }
    if (depth != 0) {
        MoveBy(Clamp(depth * Time::SmoothDelta() * CameraController::MOVEMENT_SPEED_MODIFIER,
                     -CameraController::MAX_MOVEMENT_SPEED, CameraController::MAX_MOVEMENT_SPEED));
    }
    _lastInputPosition = inputPositionX;
}

void CameraController::MoveBy(float step) {
    Vec3 position = GetNode().Position();
    position.x = Clamp(position.x + step, _bounds.x, _bounds.y);
    GetNode().SetPosition(position);
}

} // namespace lumbrook::claw
