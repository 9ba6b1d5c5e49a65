#pragma once

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

// The ground and the background of each area, from x = -30 to 30.
void BuildHomeScenery(engine::Node& parent);
void BuildYardScenery(engine::Node& parent);
void BuildBeachScenery(engine::Node& parent);

} // namespace lumbrook::hub
