#pragma once

#include "game/foundation/shared/enums.hpp"

namespace engine {
class Node;
}

namespace lumbrook::hub {

/// Composes the whole scene of an area, and makes that area the player's current one.
void BuildHubScene(engine::Node& root, HubAreaType area);

} // namespace lumbrook::hub
