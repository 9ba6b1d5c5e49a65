/*
 * Moves the hub camera by drags, glides and zooms, and clamps its x to a range that depends on how
 * much of the world is in view. Each zoom step changes the field of view, so it works out the
 * range again and raises BoundsUpdated.
 */
#include "game/hub/world/stage/camera_move.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// How far the ground is at the bottom edge of the screen.
constexpr float BOUNDS_DEPTH = 12.7F;
constexpr float MIN_GLIDE_DISTANCE = 0.01F;
constexpr float PRECISION = 0.001F;

} // namespace

// The field of view and height found here are what a zoom of 1 returns to.
CameraMove::CameraMove(engine::Camera& camera)
    : _camera(camera), _normalFov(camera.FieldOfView()), _originalPosY(GetNode().Position().y) {}

void CameraMove::OnFirstRun() {
    UpdateCameraBounds();
}

void CameraMove::UpdateCameraBounds() {
    CalculateCameraBounds();
    BoundsUpdated.Raise();
}

void CameraMove::CalculateCameraBounds() {
    // The range shrinks by half the visible width, so that the edge of the screen never passes the end of the world.
    _maxCameraXCurrent = std::max(0.0F, MAX_CAMERA_X - _camera.ViewSizeAt(BOUNDS_DEPTH).x / 2);
    // A drag of zero pulls the camera back into the new range, unless it is locked.
    TryUpdateCameraPos(0);
}

void CameraMove::TryUpdateCameraPos(float deltaX) {
    if (_isLocked) {
        return;
    }
    // Comes before the position is read, as the glide's callback may move the camera.
    FinishGlide();
    Vec3 position = GetNode().Position();
    position.x = Clamp(position.x + deltaX, -_maxCameraXCurrent, _maxCameraXCurrent);
    GetNode().SetPosition(position);
}

void CameraMove::MoveCameraToX(float x, std::function<void()> onComplete) {
    // The callback of the glide that is cut short may start yet another.
    while (_moveTween) {
        FinishGlide();
    }
    const float target = Clamp(x, -_maxCameraXCurrent, _maxCameraXCurrent);
    const float distance = std::abs(target - GetNode().Position().x);
    if (distance < MIN_GLIDE_DISTANCE) {
        CallOnce(onComplete);
        return;
    }
    _onGlideEnd = std::move(onComplete);
    // The time follows from the distance: 30 units at 15 a second take 2 seconds.
    _moveTween = tween::MoveX(GetNode(), target, distance / CAMERA_SPEED).OnComplete([this] { FinishGlide(); });
}

void CameraMove::FinishGlide() {
    // The tween is emptied before the callback runs, so a glide started by the callback is not
    // wiped.
    std::exchange(_moveTween, {}).Kill();
    CallOnce(_onGlideEnd);
}

void CameraMove::Zoom(float zoom, float offsetY) {
    if (std::abs(_currentZoom - zoom) < PRECISION) {
        return;
    }
    // Stores the target at once, so a repeated call during the zoom does not restart it.
    _currentZoom = zoom;
    _zoomTween.Kill();
    _moveYTween.Kill();

    if (zoom <= 1) {
        MoveToHeight(_originalPosY);
    } else if (offsetY != 0) {
        MoveToHeight(_originalPosY + offsetY);
    }
    // A zoom of 2 halves the angle; anything below 1 counts as 1.
    const float fov = _normalFov / std::max(zoom, 1.0F);
    _zoomTween = tween::Value(this, _camera.FieldOfView(), fov, ZOOM_TIME, [this](float degrees) {
                     _camera.SetFieldOfView(degrees);
                     UpdateCameraBounds();
                 }).OnComplete([this] {
        _zoomTween = {};
        _moveYTween = {};
        UpdateCameraBounds();
    });
}

void CameraMove::MoveToHeight(float height) {
    if (std::abs(GetNode().Position().y - height) > PRECISION) {
        _moveYTween = tween::MoveY(GetNode(), height, ZOOM_TIME);
    }
}

} // namespace lumbrook::hub
