#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace engine::ui {

/// Equal cells, filled row by row; with a fixed number of rows, column by column.
class GridLayout final : public LayoutGroup {
public:
    /// Give columns or rows; with neither there are as many columns as fit.
    GridLayout(Vec2 cellSize, Vec2 spacing, int columns = 0, int rows = 0)
        : _cellSize(cellSize), _spacing(spacing), _fixed(columns, rows) {}

    void SetCellSize(Vec2 size);
    /// The number of rows, in a grid made with a fixed number of rows; of columns otherwise.
    void SetConstraintCount(int count);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool Dictates(const RectTransform&, Axis) const override { return true; }

private:
    /// The columns and rows that so many cells take.
    Vec2i Shape(int cellCount) const;
    float Extent(Vec2i shape, Axis axis) const;

    Vec2 _cellSize;
    Vec2 _spacing;
    Vec2i _fixed;
};

} // namespace engine::ui
