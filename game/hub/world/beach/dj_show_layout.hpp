#pragma once

#include "game/hub/world/beach/beach_house_controller.hpp"

namespace lumbrook::hub {

struct AreaPlan;

/// The booth with its speakers, the cat, the crabs and the dance floor.
DJShow BuildDJShow(engine::Node& parent, const AreaPlan& plan);

} // namespace lumbrook::hub
