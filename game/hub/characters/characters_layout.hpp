#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/parties/celebration_area.hpp"

namespace lumbrook::hub {

class PomblesManager;

/// With the area's match scheme and talk bubbles. `parent` stands unturned at the world's origin.
PomblesManager& BuildPomblesManager(engine::Node& parent, HubAreaType area);
/// Where characters gather for the claw's gifts or for the disco. Its sequence still has to call
/// `InitCelebrationSpots`.
CelebrationArea& BuildCelebrationArea(engine::Node& parent, HubAreaType area, CelebrationType type);

} // namespace lumbrook::hub
