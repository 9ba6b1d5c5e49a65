#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace lumbrook::hub {

class ClawController;
class HouseController;
struct SpotData;

/// The area's house with its five capsule spots; on the Beach, with the DJ's show as well.
HouseController& BuildHouse(engine::Node& parent, HubAreaType area, ClawController& claw,
                            const std::vector<SpotData>& spots);

} // namespace lumbrook::hub
