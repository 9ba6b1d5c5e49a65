#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::hub {

class RoomDecorationsManager;

RoomDecorationsManager& BuildDecorationsManager(engine::Node& parent, HubAreaType area);

} // namespace lumbrook::hub
