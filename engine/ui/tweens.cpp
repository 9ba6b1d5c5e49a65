/*
 * Builds tweens by handing Value a target, a getter, a setter and an end value. The getters and
 * setters refer to the rectangle or image without owning it, so it must exist whenever they are
 * called. Changes go through the ordinary setters, so children and layout follow as for any other
 * change.
 */
#include "engine/ui/tweens.hpp"

#include "engine/ui/graphics/image.hpp"

#include <functional>

namespace engine::tween {

using ui::RectTransform;

Tween MoveAnchored(RectTransform& rect, Vec2 to, Seconds duration) {
    return Value(rect.GetNode(), std::bind_front(&RectTransform::AnchoredPosition, &rect),
                 std::bind_front(&RectTransform::SetAnchoredPosition, &rect), to, duration);
}

Tween MoveAnchoredX(RectTransform& rect, float to, Seconds duration) {
    const auto get = [&rect] { return rect.AnchoredPosition().x; };
    // The setter reads y afresh at each call, so a tween of y can run on the same rectangle at the
    // same time.
    return Value(rect.GetNode(), get, std::bind_front(&RectTransform::SetAnchoredX, &rect), to, duration);
}

Tween MoveAnchoredY(RectTransform& rect, float to, Seconds duration) {
    const auto get = [&rect] { return rect.AnchoredPosition().y; };
    return Value(rect.GetNode(), get, std::bind_front(&RectTransform::SetAnchoredY, &rect), to, duration);
}

Tween Resize(RectTransform& rect, Vec2 sizeDelta, Seconds duration) {
    // Works on the size delta, so for stretching anchors the end value is relative to the span
    // between them, not a full size.
    return Value(rect.GetNode(), std::bind_front(&RectTransform::SizeDelta, &rect),
                 std::bind_front(&RectTransform::SetSizeDelta, &rect), sizeDelta, duration);
}

Tween Fill(ui::Image& image, float to, Seconds duration) {
    return Value(image, std::bind_front(&ui::Image::FillAmount, &image),
                 std::bind_front(&ui::Image::SetFillAmount, &image), to, duration);
}

} // namespace engine::tween
