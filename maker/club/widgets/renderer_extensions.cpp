/*
 * Counts how many corners of a frame lie inside the screen and compares that count with 0 or with
 * 4. A frame that is not active in the scene counts as not visible, wherever its corners are.
 */
#include "maker/club/widgets/renderer_extensions.hpp"

#include "engine/core/screen.hpp"

namespace quillora::subscription {

const engine::Rect& RendererExtensions::ScreenBounds() {
    static const engine::Rect screen = engine::Rect::FromCorners({0, 0}, engine::Screen::Size());
    return screen;
}

int RendererExtensions::CountCornersVisibleFrom(const engine::ui::RectTransform& frame) {
    const engine::Rect& screen = ScreenBounds();
    return static_cast<int>(std::ranges::count_if(
        frame.WorldCorners(), [&](engine::Vec3 corner) { return screen.Contains(engine::Vec2(corner)); }));
}

bool RendererExtensions::IsPartiallyVisible(const engine::ui::RectTransform& frame) {
    return frame.GetNode().IsActiveInScene() && CountCornersVisibleFrom(frame) > 0;
}

bool RendererExtensions::IsFullyVisible(const engine::ui::RectTransform& frame) {
    // A frame that hangs half over the left edge has 2 corners inside, so it is partially but not
    // fully visible.
    return frame.GetNode().IsActiveInScene() && CountCornersVisibleFrom(frame) == 4;
}

} // namespace quillora::subscription
