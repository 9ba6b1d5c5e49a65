#pragma once

#include "engine/scene/node.hpp"
#include "game/hub/world/occupancy/hub_object_data_base.hpp"

namespace engine {
class Camera;
}

namespace lumbrook::hub {

class FeedingStation;

/// A stall with four places for food and two stools.
FeedingStation& BuildFeedingStation(engine::Node& parent, HubAreaType area, const engine::Camera& camera);
/// The ground that the stools take.
OccupiableObjectData FoodSeatsData(HubAreaType area);

} // namespace lumbrook::hub
