#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/merging/match_scheme_data.hpp"
#include "game/hub/characters/parties/celebration_area.hpp"
#include "game/hub/characters/talk/bubble_data.hpp"

namespace lumbrook::hub {

class PomblesManager;

/// `parent` stands unturned at the world's origin.
PomblesManager& BuildPomblesManager(engine::Node& parent);
/// What the area's characters talk about.
bubbles::HubData TopicsOf(HubAreaType area);
/// Which adults' merge gives which blob in the area.
MatchSchemeData MatchSchemeOf(HubAreaType area);
/// Where characters gather for the claw's gifts or for the disco. Its sequence still has to call
/// `InitCelebrationSpots`.
CelebrationArea& BuildCelebrationArea(engine::Node& parent, HubAreaType area, CelebrationType type);

} // namespace lumbrook::hub
