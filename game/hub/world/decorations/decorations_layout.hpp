#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/root/hub_resources_loader.hpp"

#include <string>

namespace lumbrook::hub {

class RoomDecorationsManager;

RoomDecorationsManager& BuildDecorationsManager(engine::Node& parent, HubAreaType area);

/// Every decoration template by its resource path, built on first use.
const engine::OrderedMap<std::string, DecorationTemplate>& DecorationResources();

} // namespace lumbrook::hub
