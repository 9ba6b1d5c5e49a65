#pragma once

#include "engine/core/event.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

#include <functional>

namespace lumbrook::hub {

/// Pans and zooms the hub's camera, and keeps the edges of the screen inside the world.
class CameraMove final : public engine::Component {
public:
    /// World units a second.
    static constexpr float CAMERA_SPEED = 15;
    static constexpr engine::Seconds ZOOM_TIME = 0.85F;

    static constexpr float MAX_CAMERA_X = 24;

    engine::Event<> BoundsUpdated;

    explicit CameraMove(engine::Camera& camera);

    engine::Camera& Camera() const { return _camera; }
    /// A locked camera ignores dragging, but still glides and zooms.
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool locked) { _isLocked = locked; }

    void UpdateCameraBounds();
    /// Pans by a drag. It ends a glide, whose callback runs at once.
    void TryUpdateCameraPos(float deltaX);
    /// Glides to `x`. A glide that is cut short still calls back.
    void MoveCameraToX(float x, std::function<void()> onComplete = {});
    /// `offsetY` raises or lowers the camera while it is zoomed in. Each step pans like a drag, so lock the camera to
    /// glide at the same time.
    void Zoom(float zoom, float offsetY);

    void OnFirstRun() override;

private:
    void CalculateCameraBounds();
    void FinishGlide();
    void MoveToHeight(float height);

    engine::Camera& _camera;
    float _normalFov;
    float _originalPosY;
    float _currentZoom = 1;
    float _maxCameraXCurrent = MAX_CAMERA_X;
    bool _isLocked = false;
    std::function<void()> _onGlideEnd;
    engine::Tween _moveTween;
    engine::Tween _zoomTween;
    engine::Tween _moveYTween;
};

} // namespace lumbrook::hub
