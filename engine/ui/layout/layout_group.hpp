#pragma once

#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

/// Places the active children of its node, anchoring them to its top left corner. While it is disabled they stay where
/// they are.
class LayoutGroup : public WithRect<>, public ContentSize {
public:
    float PreferredWidth() const { return PreferredSize(Horizontal); }
    float PreferredHeight() const { return PreferredSize(Vertical); }

    Edges Padding() const { return _padding; }
    void SetPadding(Edges padding);
    /// Where the children gather when there is room to spare.
    void SetAlignment(Anchor alignment);

    virtual void Arrange(Axis axis) = 0;
    /// Whether it decides that child's size, whatever the child's content.
    virtual bool Dictates(const RectTransform& child, Axis axis) const = 0;

    void OnActivate() override;

protected:
    std::vector<RectTransform*> Members() const;
    /// The size inside the padding.
    float Room(Axis axis) const { return GetRect().Size()[axis] - _padding.Total()[axis]; }
    /// How far from the left or top edge something of this size starts.
    float AlignedStart(Axis axis, float size) const;
    static void Place(RectTransform& child, Axis axis, float start, float size);

private:
    Edges _padding;
    Vec2 _alignment = Center.pivot;
};

} // namespace engine::ui
