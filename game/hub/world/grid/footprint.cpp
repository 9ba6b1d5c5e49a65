/*
 * Marks the grid cells under a rectangle as restricted and a few cells around the middle of each
 * column as non-walkable. Both entry points end in the same scan, which tries more cells than the
 * rectangle holds and lets `TryMark` drop those whose centres lie outside it or that the grid does
 * not have.
 */
#include "game/hub/world/grid/footprint.hpp"

#include "game/hub/world/grid/i_grid_system.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The edge at `origin` belongs to the span, whichever way it extends.
bool IsInSpan(float value, float origin, float length) {
    // A length may be negative: origin 2 with length 3 takes 2 up to but not including 5, and with
    // length -3 it takes 2 down to but not including -1. A length of 0 takes nothing.
    return length >= 0 ? origin <= value && value < origin + length : origin + length < value && value <= origin;
}

bool TryMark(IGridSystem& grid, const Rect& area, Vec2i cell, CellType type) {
    const Vec3 center = grid.GetWorldPosition(cell);
    return IsInSpan(center.x, area.x, area.width) && IsInSpan(center.z, area.y, area.height) &&
           grid.TrySetCellType(cell, type);
}

/// Blocks up to `rows` cells of a column: the middle one, then nearer and farther ones by turns.
void BlockColumn(IGridSystem& grid, const Rect& area, Vec2i middle, int rows, std::vector<Vec2i>& blockedCells) {
    const auto block = [&](Vec2i cell) {
        if (TryMark(grid, area, cell, CellType::NonWalkable)) {
            blockedCells.push_back(cell);
        }
    };
    // The list is shared by all columns, so each column counts only what it has added itself.
    const std::size_t before = blockedCells.size();
    const auto blocked = [&] { return static_cast<int>(blockedCells.size() - before); };
    // With `rows` 3 and every cell available this blocks the middle, the one before it and the one
    // behind it. Cells that cannot be marked do not count, so the other side makes up for them as
    // far as `rows` steps reach.
    for (int step = 0; step <= rows && blocked() < rows; ++step) {
        block(middle - Vec2i(0, step));
        if (step > 0 && blocked() < rows) {
            block(middle + Vec2i(0, step));
        }
    }
}

} // namespace

void InitializeRestrictedArea(IGridSystem& grid, const Footprint& footprint, Vec3 position) {
    Rect area = footprint.restrictedArea;
    area.x += position.x;
    area.y += position.z;
    std::vector<Vec2i> occupiedCells;
    InitializeRestrictedArea(grid, area, footprint.numberOfNonWalkableRows, occupiedCells);
}

void InitializeRestrictedArea(IGridSystem& grid, const Rect& area, int numberOfNonWalkableRows,
                              std::vector<Vec2i>& occupiedCells) {
    occupiedCells.clear();
    const int reach = static_cast<int>(std::max(area.width, area.height));
    const Vec2i corner = grid.GetCellPosition(Vec2(area.x, area.y));
    const Vec2i middle = grid.GetCellPosition(Vec2(area.x, area.Center().y));

    // The scan goes both ways from the corner because the rectangle may extend either way.
    for (int column = -reach; column <= reach; ++column) {
        for (int row = -reach; row <= reach; ++row) {
            TryMark(grid, area, corner + Vec2i(column, row), CellType::Restricted);
        }
        // Blocking has to follow the restricted pass over the same column, which would otherwise
        // overwrite the blocked cells.
        BlockColumn(grid, area, middle + Vec2i(column, 0), numberOfNonWalkableRows, occupiedCells);
    }
}

} // namespace lumbrook::hub
