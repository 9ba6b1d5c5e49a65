/*
 * Places the node's children one after another from a running distance along the axis, then gives
 * the total length to the followers. The list of children is rebuilt only when it no longer
 * matches the node.
 */
#include "maker/club/layout/simple_layouts.hpp"

#include <cmath>

namespace quillora::subscription {

namespace ui = engine::ui;

void SimpleLayout::CollectChildren() {
    const engine::Node& node = GetNode();
    // A child that went, or moved among its siblings, would be placed where another belongs.
    bool isCurrent = std::ssize(childElements) == node.ChildCount();
    // The counts have to match before any index is used, as the list may be shorter than the
    // node's children.
    for (int index = 0; isCurrent && index < node.ChildCount(); ++index) {
        isCurrent = childElements[static_cast<std::size_t>(index)].Get() == &node.Child(index);
    }
    if (!isCurrent) {
        childElements.clear();
        for (int index = 0; index < node.ChildCount(); ++index) {
            childElements.emplace_back(node.Child(index));
        }
    }
}

void SimpleLayout::Arrange() {
    CollectChildren();
    // Columns run downwards: with padding 10, spacing 5 and heights 100 and 50, the children sit
    // at -10 and -115.
    const float direction = _axis == ui::Horizontal ? 1 : -1;
    float reached = _startPadding;
    for (const engine::Ref<engine::Node>& element : childElements) {
        engine::Node& child = *element;
        const auto* rect = child.Get<ui::RectTransform>();
        // A NaN size would spread through the running distance to every later child.
        if (!rect || !child.IsActiveSelf() || std::isnan(rect->Size()[_axis])) {
            continue;
        }
        if (engine::Vec3 position = child.LocalPosition(); position[_axis] != direction * reached) {
            position[_axis] = direction * reached;
            child.SetLocalPosition(position);
        }
        reached += rect->Size()[_axis] + spacing;
    }
    // The loop adds spacing after the last child too, so one is taken back.
    const float length = std::abs(reached - spacing + _endPadding);
    for (const auto& follower : _followers) {
        if (follower && follower->Size()[_axis] != length) {
            follower->SetSize(_axis, length);
        }
    }
}

} // namespace quillora::subscription
