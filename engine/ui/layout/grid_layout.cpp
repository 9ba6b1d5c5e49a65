/*
 * Puts the members into equal cells, by deriving a column and row count from the number of members
 * and each cell from the member's index. PreferredSize and Arrange both go through Shape and
 * Extent, so the size asked for matches the size filled. Without a fixed count the columns depend
 * on the current width, so the width must be settled before the height is asked for.
 */
#include "engine/ui/layout/grid_layout.hpp"

namespace engine::ui {
namespace {

/// Keeps a rounding error from costing a column.
constexpr float WIDTH_TOLERANCE = 0.01f;

} // namespace

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    Layout::MarkDirty(GetRect());
}

void GridLayout::SetConstraintCount(int count) {
    (_fixed.y > 0 ? _fixed.y : _fixed.x) = count;
    Layout::MarkDirty(GetRect());
}

void GridLayout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    Layout::MarkDirty(GetRect());
}

float GridLayout::PreferredSize(Axis axis) const {
    return Extent(Shape(static_cast<int>(Members().size())), axis) + Padding().Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const auto members = Members();
    const Vec2i shape = Shape(static_cast<int>(members.size()));
    const float start = AlignedStart(axis, Extent(shape, axis));
    for (int index = 0; RectTransform * child : members) {
        // Integer division picks the line, the remainder the place in it: index 5 is column 1, row
        // 2 with three rows, and column 2, row 1 with three columns.
        const Vec2 cell =
            _fixed.y > 0 ? Vec2(index / shape.y, index % shape.y) : Vec2(index % shape.x, index / shape.x);
        Place(*child, axis, start + cell[axis] * (_cellSize + _spacing)[axis], _cellSize[axis]);
        ++index;
    }
}

Vec2i GridLayout::Shape(int cellCount) const {
    // Rounds up, so a part-filled line counts: 7 cells in lines of 3 take (7 + 2) / 3 = 3 lines.
    const auto linesOf = [cellCount](int length) { return (cellCount + length - 1) / length; };
    if (_fixed.y > 0) {
        return {linesOf(_fixed.y), std::min(_fixed.y, cellCount)};
    }
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The lower bound of 1 keeps cells without size
    // from dividing by zero.
    const float fitting = (Room(Horizontal) + _spacing.x + WIDTH_TOLERANCE) / std::max(_cellSize.x + _spacing.x, 1.f);
    const int columns = _fixed.x > 0 ? _fixed.x : std::max(FloorToInt(fitting), 1);
    return {std::min(columns, cellCount), linesOf(columns)};
}

float GridLayout::Extent(Vec2i shape, Axis axis) const {
    // Three cells of 100 with spacing 10 take 3 * 110 - 10 = 320. No cells take 0, not a negative
    // spacing.
    return shape[axis] > 0 ? static_cast<float>(shape[axis]) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0;
}

} // namespace engine::ui
