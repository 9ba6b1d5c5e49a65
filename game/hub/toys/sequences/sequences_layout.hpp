#pragma once

#include "game/foundation/shared/enums.hpp"

namespace engine {
class Node;
}

namespace lumbrook::hub {

class ClawController;
class SequenceManager;

/// With the prize box, the shop bag and both celebration areas. `parent` stands unturned at the world's origin.
SequenceManager& BuildSequenceManager(engine::Node& parent, HubAreaType area, ClawController& claw);

} // namespace lumbrook::hub
