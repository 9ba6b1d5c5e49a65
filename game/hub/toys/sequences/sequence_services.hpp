#pragma once

#include "game/foundation/sound/soundtrack_data.hpp"

namespace lumbrook {
class HubAreaEffectManager;
}

namespace lumbrook::hub {

// What the hub's sequences take from their scene.
class CameraMove;
class IDecorationSpawner;
class IHouseController;
class IHubBarsManager;
class IRenderersHolder;
class WorldFade;
struct FoodItemsData;

} // namespace lumbrook::hub
