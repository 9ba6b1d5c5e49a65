/*
 * Converts points and boxes between a node's space and the screen, through the canvas above the
 * node or else the main camera. The way back to a node's plane exists only on a canvas, so outside
 * one ContainsScreenPoint is false.
 */
#include "engine/ui/screen_space.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

Vec2 ScreenPointOf(const Node& node, Vec3 localPoint) {
    const Vec3 world = node.LocalToWorld(localPoint);
    if (const auto* canvas = node.GetInParents<Canvas>()) {
        return canvas->WorldToScreen(world);
    }
    const Camera* camera = Camera::Main();
    // Without a camera the world's x and y pass for screen pixels.
    return Vec2(camera ? camera->WorldToScreen(world) : world);
}

Rect ScreenRectOf(const Node& node, const Bounds& localBounds) {
    // Starts inside out, so that the first corner sets both limits.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose low or high for each axis: corner 5 is high x, low y, high
        // z. All eight are needed, since under rotation any of them may be outermost.
        const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
        const Vec2 point = ScreenPointOf(node, glm::mix(localBounds.min, localBounds.max, isHigh));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

Rect ScreenRectOf(const RectTransform& rect) {
    return ScreenRectOf(rect.GetNode(), {Vec3(rect.LocalRect().Min(), 0), Vec3(rect.LocalRect().Max(), 0)});
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen) {
    const auto* canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->ScreenToLocal(node, screen) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    const auto local = ScreenToLocal(rect.GetNode(), screen);
    // Tested in the node's own space, so a rotated rectangle is hit by its true shape and not by
    // its upright box.
    return local && rect.LocalRect().Contains(*local);
}

} // namespace engine::ui
