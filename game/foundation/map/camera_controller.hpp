#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

#include <optional>

namespace engine {
class Camera;
}

namespace lumbrook::map {

/// Pans the map's camera between two bounds. While it glides, and for good once it has zoomed, it ignores the finger.
class CameraController {
public:
    CameraController(engine::Camera& camera, float leftBound, float rightBound);

    float CameraPosition() const;
    float CamHalfWidth() const { return _camHalfWidth; }

    void UpdateCameraBounds();
    /// Takes hold of the world point under a new touch.
    void UpdateDelta(engine::Vec2 touchPosition);
    /// Keeps that point under the finger.
    void UpdateManually(engine::Vec2 touchPosition);
    void SetToPosition(float x);
    /// Pans by so much, within the bounds.
    void UpdatePosition(float delta);
    float ClampX(float x) const;
    /// May go past the bounds.
    void MoveToPosition(float x, engine::Seconds duration, std::function<void()> onComplete);
    void ZoomTo(float orthographicSize, engine::Seconds duration);

private:
    float OffsetFrom(engine::Vec2 touchPosition) const;

    engine::Camera& _camera;
    float _leftBound;
    float _rightBound;
    float _camHalfWidth = 0;
    float _lastDelta = 0;
    engine::Tween _moveTween;
    /// Kept once made, even when it has ended: after a zoom the camera is no longer panned.
    std::optional<engine::Tween> _zoomTween;
};

} // namespace lumbrook::map
