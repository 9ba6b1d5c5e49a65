#include "maker/club/fitting/shrink_to_fit.hpp"

#include <algorithm>
#include <limits>

namespace quillora::subscription {

namespace ui = engine::ui;
using engine::Vec2;

void ShrinkToFit::Fit() {
    const ui::RectTransform* parent = GetRect().ParentRect();
    if (parent == nullptr) {
        return;
    }
    // What it covers, unscaled, about its pivot.
    Vec2 low = GetRect().LocalRect().Min();
    Vec2 high = GetRect().LocalRect().Max();
    for (const engine::Node* child : GetNode().Children()) {
        const ui::RectTransform* rect = child->IsActiveSelf() ? child->Get<ui::RectTransform>() : nullptr;
        if (rect != nullptr) {
            // Unscaled, so that a button that swells when pressed does not shrink the rest.
            const Vec2 at = Vec2(child->LocalPosition());
            low = glm::min(low, at + rect->LocalRect().Min());
            high = glm::max(high, at + rect->LocalRect().Max());
        }
    }
    // The room on each side of the pivot.
    const engine::Rect room = parent->LocalRect();
    const Vec2 pivot = Vec2(GetNode().LocalPosition());
    const Vec2 below = pivot - room.Min() - _margin;
    const Vec2 above = room.Max() - _margin - pivot;

    float scale = 1;
    const auto limit = [&scale](float space, float reach) {
        if (reach > 0) {
            scale = std::min(scale, std::max(space, 0.0F) / reach);
        }
    };
    for (const int axis : {0, 1}) {
        limit(below[axis], -low[axis]);
        limit(above[axis], high[axis]);
    }
    scale = std::max(scale, std::numeric_limits<float>::epsilon());
    if (GetNode().LocalScale().x != scale) {
        GetNode().SetLocalScale(engine::Vec3(scale, scale, 1));
    }
}

} // namespace quillora::subscription
