/*
 * Lines the members up along one direction and aligns each of them separately across it. Along the
 * direction, the base sizes are added up first, then the room left is shared out by flex, and only
 * then are the children placed. Dictates reports the sizes decided here, so that Layout does not
 * fit those children to their content afterwards.
 */
#include "engine/ui/layout/linear_layout.hpp"

#include "engine/ui/layout/layout_element.hpp"

namespace engine::ui {
namespace {

float FlexOf(const RectTransform& child) {
    const auto* element = child.GetNode().Get<LayoutElement>();
    return element ? element->Flex() : 0;
}

} // namespace

void LinearLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Layout::MarkDirty(GetRect());
}

float LinearLayout::PreferredSize(Axis axis) const {
    const auto members = Members();
    // Starting one spacing below zero leaves one gap fewer than there are members: 50 and 30 with
    // spacing 10 give -10 + 60 + 40 = 90.
    float size = axis == _direction && !members.empty() ? -_spacing : 0;
    for (const RectTransform* child : members) {
        size = axis == _direction ? size + _spacing + BaseSize(*child, axis) : std::max(size, BaseSize(*child, axis));
    }
    return size + Padding().Total()[axis];
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
        return;
    }
    for (RectTransform* child : Members()) {
        const float size = _stretches ? Room(axis) : BaseSize(*child, axis);
        Place(*child, axis, AlignedStart(axis, size), size);
    }
}

bool LinearLayout::Dictates(const RectTransform& child, Axis axis) const {
    return axis == _direction ? FlexOf(child) > 0 : _stretches;
}

float LinearLayout::BaseSize(const RectTransform& child, Axis axis) const {
    if (axis == _direction && FlexOf(child) > 0) {
        // The current size of a flexible child already contains its share from the last layout.
        // Counting it as the base would leave less to share each time, so only a preferred size
        // counts, or else 0.
        return child.GetNode().Get<LayoutElement>()->Preferred(axis).value_or(0);
    }
    return Layout::WantedSize(child, axis);
}

void LinearLayout::ArrangeAlong() {
    const auto members = Members();
    std::vector<float> sizes;
    float used = -_spacing;
    float totalFlex = 0;
    for (const RectTransform* child : members) {
        used += _spacing + sizes.emplace_back(BaseSize(*child, _direction));
        totalFlex += FlexOf(*child);
    }
    // With room 300, 180 used and flex 1 and 2, each unit gets 40, so the children grow by 40 and
    // 80. Flex never shrinks a child: when the room is too small the share is 0.
    const float sizePerFlex = totalFlex > 0 ? std::max(Room(_direction) - used, 0.f) / totalFlex : 0;
    // Once flex has filled the room nothing is spare, and the alignment has no effect along this
    // axis.
    float start = AlignedStart(_direction, used + sizePerFlex * totalFlex);
    for (size_t index = 0; index < members.size(); ++index) {
        const float size = sizes[index] + sizePerFlex * FlexOf(*members[index]);
        Place(*members[index], _direction, start, size);
        start += size + _spacing;
    }
}

} // namespace engine::ui
