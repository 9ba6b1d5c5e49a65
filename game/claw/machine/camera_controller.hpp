#pragma once

#include "engine/scene/component.hpp"
#include "game/claw/machine/i_camera_controller.hpp"

#include <optional>

namespace lumbrook::claw {

/// Pans the camera on its node while the claw is in an outer quarter of the screen, never beyond the machine.
class CameraController final : public engine::Component, public ICameraController {
public:
    static constexpr float MAX_MOVEMENT_SPEED = 15;
    static constexpr float MOVEMENT_SPEED_MODIFIER = 20;

    explicit CameraController(engine::Camera& gameCamera) : _gameCamera(gameCamera) {}

    engine::Camera& GameCamera() const override { return _gameCamera; }
    /// Both are the machine's middle when the view is wider than it.
    engine::Vec2 Bounds() const override { return _bounds; }
    /// A quarter of the screen's width, in pixels.
    static float ScreenWidthOffset();
    /// Where the right quarter of the screen begins, in pixels.
    static float TouchOffset();
    /// In world units.
    float CameraHalfWidth() const;

    /// The machine's left and right edge.
    void SetBounds(engine::Vec2 edges);
    void UpdateBounds() override;
    /// Each frame, with the claw's x on the screen.
    void UpdatePositionX(float inputPositionX);

private:
    void MoveBy(float step);

    engine::Camera& _gameCamera;
    /// The claw's last x on the screen; the left edge until the first frame.
    float _lastInputPosition = 0;
    engine::Vec2 _initialBounds{0};
    engine::Vec2 _bounds{0};
};

} // namespace lumbrook::claw
