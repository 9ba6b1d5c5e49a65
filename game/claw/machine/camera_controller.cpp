#include "game/claw/machine/camera_controller.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float MAX_MOVEMENT_SPEED = 15;
constexpr float MOVEMENT_SPEED_MODIFIER = 20;

} // namespace

void CameraController::SetBounds(Vec2 edges) {
    _initialBounds = edges;
    UpdateBounds();
}

void CameraController::UpdateBounds() {
    const float halfWidth = _gameCamera.OrthographicSize() * _gameCamera.Aspect();
    const float middle = (_initialBounds.x + _initialBounds.y) / 2;
    _bounds = {std::min(_initialBounds.x + halfWidth, middle), std::max(_initialBounds.y - halfWidth, middle)};
    MoveBy(0);
}

void CameraController::UpdatePositionX(float inputPositionX) {
    const float quarter = Screen::Size().x / 4;
    const float depth = (inputPositionX - Clamp(inputPositionX, quarter, 3 * quarter)) / quarter;
    if (depth != 0) {
        MoveBy(Clamp(depth * Time::SmoothDelta() * MOVEMENT_SPEED_MODIFIER, -MAX_MOVEMENT_SPEED, MAX_MOVEMENT_SPEED));
    }
}

void CameraController::MoveBy(float step) {
    Vec3 position = GetNode().Position();
    position.x = Clamp(position.x + step, _bounds.x, _bounds.y);
    GetNode().SetPosition(position);
}

} // namespace lumbrook::claw
