#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace engine::ui {

/// A row from left to right, or a column from top to bottom.
class LinearLayout final : public LayoutGroup {
public:
    /// With `stretches` the children are as high as the row or as wide as the column.
    explicit LinearLayout(Axis direction, float spacing = 0, bool stretches = false)
        : _direction(direction), _spacing(spacing), _stretches(stretches) {}

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool Dictates(const RectTransform& child, Axis axis) const override;

private:
    float BaseSize(const RectTransform& child, Axis axis) const;
    void ArrangeAlong();

    Axis _direction;
    float _spacing;
    bool _stretches;
};

} // namespace engine::ui
