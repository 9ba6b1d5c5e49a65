#include "maker/club/layout/simple_layouts.hpp"

#include <cmath>

namespace quillora::subscription {

namespace ui = engine::ui;

void SimpleLayout::Arrange() {
    const float direction = _axis == ui::Horizontal ? 1 : -1;
    float reached = _startPadding;
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        engine::Node& child = GetNode().Child(index);
        const auto* rect = child.Get<ui::RectTransform>();
        if (!rect || !child.IsActiveSelf() || std::isnan(rect->Size()[_axis])) {
            continue;
        }
        if (engine::Vec3 position = child.LocalPosition(); position[_axis] != direction * reached) {
            position[_axis] = direction * reached;
            child.SetLocalPosition(position);
        }
        reached += rect->Size()[_axis] + spacing;
    }
    const float length = std::abs(reached - spacing + _endPadding);
    for (const auto& follower : _followers) {
        if (follower && follower->Size()[_axis] != length) {
            follower->SetSize(_axis, length);
        }
    }
}

} // namespace quillora::subscription
