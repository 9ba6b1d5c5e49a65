/*
 * Pans by keeping a touched world point under the finger, and glides or zooms by tween. Finger
 * panning and direct placement both end in `SetToPosition`, which clamps the position and does
 * nothing while a tween has the camera.
 */
#include "game/foundation/map/camera_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::map {

using namespace engine;

CameraController::CameraController(Camera& camera, float leftBound, float rightBound)
    : _camera(camera), _leftBound(leftBound), _rightBound(rightBound) {
    UpdateCameraBounds();
}

float CameraController::CameraPosition() const {
    return _camera.GetNode().Position().x;
}

void CameraController::UpdateCameraBounds() {
    _camHalfWidth = _camera.OrthographicSize() * _camera.Aspect();
    UpdatePosition(0);
}

float CameraController::OffsetFrom(Vec2 touchPosition) const {
    // Depends on where the finger is on the screen, not on where the camera stands, so the stored
    // value stays valid as the camera moves. A finger going right by 1 world unit lowers it by 1,
    // and the camera moves left by 1.
    return CameraPosition() - _camera.ScreenToWorld(Vec3(touchPosition, 0)).x;
}

void CameraController::UpdateDelta(Vec2 touchPosition) {
    _lastDelta = OffsetFrom(touchPosition);
}

void CameraController::UpdateManually(Vec2 touchPosition) {
    const float delta = OffsetFrom(touchPosition);
    UpdatePosition(delta - std::exchange(_lastDelta, delta));
}

void CameraController::UpdatePosition(float delta) {
    SetToPosition(CameraPosition() + delta);
}

void CameraController::SetToPosition(float x) {
    if (_moveTween || _zoomTween.has_value()) {
        return;
    }
    Vec3 position = _camera.GetNode().Position();
    position.x = ClampX(x);
    _camera.GetNode().SetPosition(position);
}

float CameraController::ClampX(float x) const {
    // The view's edges, not its centre, stop at the bounds, so these must lie at least one full
    // view width apart.
    return Clamp(x, _leftBound + _camHalfWidth, _rightBound - _camHalfWidth);
}

void CameraController::MoveToPosition(float x, Seconds duration, std::function<void()> onComplete) {
    _moveTween.Kill();
    _moveTween = tween::MoveX(_camera.GetNode(), x, duration).SetEase(Ease::OutCubic).OnComplete(std::move(onComplete));
}

void CameraController::ZoomTo(float orthographicSize, Seconds duration) {
    _zoomTween =
        tween::Value(_camera, _camera.OrthographicSize(), orthographicSize, duration, [&camera = _camera](float size) {
            camera.SetOrthographicSize(size);
        }).SetEase(Ease::InOutSine);
}

} // namespace lumbrook::map
