#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace lumbrook::hub {

class IGridSystem;

/// The ground that an object covers. Its cells are restricted, and its middle rows cannot be walked on at all.
struct Footprint {
    /// The rectangle's y is world z.
    engine::Rect restrictedArea{};
    int numberOfNonWalkableRows = 1;
};

/// Marks the cells whose centres lie in the footprint of an object at `position`. The rectangle's longer side, in
/// whole world units, is also how many cells it reaches from its corner.
void InitializeRestrictedArea(IGridSystem& grid, const Footprint& footprint, engine::Vec3 position);
/// The same for a rectangle already placed in the world; `occupiedCells` gets the cells made non-walkable.
void InitializeRestrictedArea(IGridSystem& grid, const engine::Rect& area, int numberOfNonWalkableRows,
                              std::vector<engine::Vec2i>& occupiedCells);

} // namespace lumbrook::hub
