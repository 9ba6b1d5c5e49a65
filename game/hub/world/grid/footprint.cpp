#include "game/hub/world/grid/footprint.hpp"

#include "game/hub/world/grid/i_grid_system.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The edge at `origin` belongs to the span, whichever way it extends.
bool IsInSpan(float value, float origin, float length) {
    return length >= 0 ? origin <= value && value < origin + length : origin + length < value && value <= origin;
}

bool TryMark(IGridSystem& grid, const Rect& area, Vec2i cell, CellType type) {
    const Vec3 center = grid.GetWorldPosition(cell);
    return IsInSpan(center.x, area.x, area.width) && IsInSpan(center.z, area.y, area.height) &&
           grid.TrySetCellType(cell, type);
}

/// Blocks up to `rows` cells of a column: the middle one, then nearer and farther ones by turns.
void BlockColumn(IGridSystem& grid, const Rect& area, Vec2i middle, int rows) {
    int blocked = 0;
    for (int step = 0; step <= rows && blocked < rows; ++step) {
        blocked += TryMark(grid, area, middle - Vec2i(0, step), CellType::NonWalkable) ? 1 : 0;
        if (step > 0 && blocked < rows) {
            blocked += TryMark(grid, area, middle + Vec2i(0, step), CellType::NonWalkable) ? 1 : 0;
        }
    }
}

} // namespace

void InitializeRestrictedArea(IGridSystem& grid, const Footprint& footprint, Vec3 position) {
    Rect area = footprint.restrictedArea;
    area.x += position.x;
    area.y += position.z;
    const int reach = static_cast<int>(std::max(area.width, area.height));
    const Vec2i corner = grid.GetCellPosition({area.x, 0, area.y});
    const Vec2i middle = grid.GetCellPosition({area.x, 0, area.Center().y});

    for (int column = -reach; column <= reach; ++column) {
        for (int row = -reach; row <= reach; ++row) {
            TryMark(grid, area, corner + Vec2i(column, row), CellType::Restricted);
        }
        BlockColumn(grid, area, middle + Vec2i(column, 0), footprint.numberOfNonWalkableRows);
    }
}

} // namespace lumbrook::hub
