/*
 * Holds what the concrete layouts share: choosing the children that take part, finding where a
 * block of a given size starts, and putting a child there. Distances run from the left and top
 * edges, while positions and pivots count upwards, so AlignedStart and Place both flip the
 * vertical axis.
 */
#include "engine/ui/layout/layout_group.hpp"

#include "engine/ui/layout/layout_element.hpp"

namespace engine::ui {

void LayoutGroup::SetPadding(Edges padding) {
    _padding = padding;
    Layout::MarkDirty(GetRect());
}

void LayoutGroup::SetAlignment(Anchor alignment) {
    _alignment = alignment.pivot;
    Layout::MarkDirty(GetRect());
}

void LayoutGroup::OnActivate() {
    Layout::MarkDirty(GetRect());
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        const Node& child = GetNode().Child(index);
        auto* rect = child.Get<RectTransform>();
        const auto* element = child.Get<LayoutElement>();
        if (rect && child.IsActiveSelf() && !(element && element->IsIgnored())) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const float spare = Room(axis) - size;
    // When the content is larger than the room, `spare` is negative and the overflow is split by
    // the same alignment: centred content sticks out equally on both sides.
    return axis == Horizontal ? _padding.left + spare * _alignment.x : _padding.top + spare * (1 - _alignment.y);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
    if (child.AnchorMin() != TopLeft.min || child.AnchorMax() != TopLeft.max) {
        const Vec2 ownSize = child.Size();
        // New anchors keep the size delta, which would change the size of a child that stretched.
        // Its size is put back on both axes, because only one is set below.
        child.SetAnchors(TopLeft.min, TopLeft.max);
        child.SetSize(ownSize);
    }
    child.SetSize(axis, size);
    if (axis == Horizontal) {
        child.SetAnchoredX(start + size * child.Pivot().x);
    } else {
        // With start 10, size 40 and pivot 0.5 the pivot lies at -10 - 20 = -30, below the top
        // edge.
        child.SetAnchoredY(-start - size * (1 - child.Pivot().y));
    }
}

} // namespace engine::ui
