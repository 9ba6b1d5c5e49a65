/*
 * Keeps a list of the cameras that exist and converts points between the world, the viewport and
 * the pixels of a camera's target or of the screen. The conversions rest on ViewSizeAt, which says
 * how much of the world fits in the view at a depth; the viewport methods scale by it around the
 * centre. The screen methods add the pixel size on top, and WorldToClip builds the matrix for
 * drawing.
 */
#include "engine/render/camera.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/node.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    // Never freed: components may be destroyed after this file's statics at exit.
    static auto* registry = new std::vector<Camera*>;
    return *registry;
}

} // namespace

Camera::Camera(const CameraDefinition& definition) : _definition(definition) {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : std::views::reverse(Registry())) {
        if (camera->IsActiveAndEnabled() && !camera->_target) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return Registry();
}

Vec2 Camera::PixelSize() const {
    return _target ? Vec2(_target->Width(), _target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float depth) const {
    // At 60 degrees and depth 10 half the height is 10 * tan(30), about 5.77. An orthographic view
    // ignores the depth.
    const float halfHeight = IsOrthographic() ? OrthographicSize() : depth * std::tan(glm::radians(FieldOfView()) / 2);
    return Vec2(Aspect(), 1) * 2.0f * halfHeight;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
    const Vec2 size = ViewSizeAt(local.z);
    // In perspective the view has no size at depth 0, so a point there gets (0, 0) instead of a
    // division by zero.
    return {size.y == 0 ? Vec2(0) : Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // How far the ray leans sideways for one unit of depth; orthographic rays run parallel to the
    // view axis.
    const Vec2 spread = IsOrthographic() ? Vec2(0) : (ScreenToViewport(screen) - 0.5f) * ViewSizeAt(1);
    return {ScreenToWorld({screen, NearPlane()}), GetNode().Rotation() * glm::normalize(Vec3(spread, 1))};
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = ViewSizeAt(NearPlane()) / 2.0f;
    const Mat4 projection = IsOrthographic()
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane(), FarPlane())
                                : glm::perspectiveLH_NO(glm::radians(FieldOfView()), Aspect(), NearPlane(), FarPlane());
    // `glm::translate` multiplies on the right, so a point is moved first, then turned, then
    // projected.
    return glm::translate(projection * glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

} // namespace engine
