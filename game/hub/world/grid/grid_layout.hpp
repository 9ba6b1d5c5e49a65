#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::hub {

class GridSystem;

/// The two grids of an area, with the cells under its house and its other fixed things taken. Beside them stand the
/// area's drag bounds, out of sight until the node "DragBounds" is switched on.
GridSystem& BuildGrid(engine::Node& parent, HubAreaType area);

} // namespace lumbrook::hub
