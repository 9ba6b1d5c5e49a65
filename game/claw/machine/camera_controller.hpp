#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace lumbrook::claw {

/// Pans the camera on its node while the claw is in an outer quarter of the screen, never beyond the machine.
class CameraController final : public engine::Component {
public:
    explicit CameraController(engine::Camera& gameCamera) : _gameCamera(gameCamera) {}

    engine::Camera& GameCamera() const { return _gameCamera; }
    /// The least and the greatest camera x; both are the machine's middle when the view is wider than it.
    engine::Vec2 Bounds() const { return _bounds; }

    /// The machine's left and right edge.
    void SetBounds(engine::Vec2 edges);
    /// After the screen has changed its shape.
    void UpdateBounds();
    /// Each frame, with the claw's x on the screen.
    void UpdatePositionX(float inputPositionX);

private:
    void MoveBy(float step);

    engine::Camera& _gameCamera;
    engine::Vec2 _initialBounds{0};
    engine::Vec2 _bounds{0};
};

} // namespace lumbrook::claw
