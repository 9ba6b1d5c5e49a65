#pragma once

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

class GridSystem;
struct AreaPlan;

/// The two grids of an area, with the cells under its house and its other fixed things taken.
GridSystem& BuildGrid(engine::Node& parent, const AreaPlan& plan);

} // namespace lumbrook::hub
