#pragma once

#include "engine/core/color.hpp"
#include "engine/render/bounds.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace engine {

class Texture;

enum class Projection { Perspective, Orthographic };

struct CameraDefinition {
    Projection projection = Projection::Orthographic;
    /// Perspective: the vertical angle of view, in degrees.
    float fieldOfView = 60;
    /// Orthographic: half the visible height, in world units.
    float orthographicSize = 5.4f;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Color background{0, 0, 0, 1};
    /// Whether colliders in the world get pointer events through this camera.
    bool sendsPointerEvents = false;
};

/// Looks along its node's z axis. Screen points are pixels and viewport points fractions, both from the bottom left;
/// their z is the depth in front of the camera, in world units.
class Camera final : public Component {
public:
    explicit Camera(const CameraDefinition& definition = {});
    ~Camera() override;

    /// The newest active camera without a target: the one that the screen shows. None if there is none.
    static Camera* Main();
    /// All that exist, active or not, oldest first.
    static const std::vector<Camera*>& All();

    bool IsOrthographic() const { return _definition.projection == Projection::Orthographic; }
    float FieldOfView() const { return _definition.fieldOfView; }
    void SetFieldOfView(float degrees) { _definition.fieldOfView = degrees; }
    float OrthographicSize() const { return _definition.orthographicSize; }
    void SetOrthographicSize(float size) { _definition.orthographicSize = size; }
    float NearPlane() const { return _definition.nearPlane; }
    float FarPlane() const { return _definition.farPlane; }
    Color Background() const { return _definition.background; }
    bool SendsPointerEvents() const { return _definition.sendsPointerEvents; }
    /// With a target the camera draws into that texture and not on the screen.
    const std::shared_ptr<Texture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<Texture> target) { _target = std::move(target); }

    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// The width and height that are visible at a depth, in world units.
    Vec2 ViewSizeAt(float depth) const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec2 ScreenToViewport(Vec2 screen) const { return screen / PixelSize(); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Mat4 WorldToClip() const;

private:
    CameraDefinition _definition;
    std::shared_ptr<Texture> _target;
};

} // namespace engine
