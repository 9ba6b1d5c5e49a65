#pragma once

#include "game/foundation/sound/soundtrack_data.hpp"

namespace lumbrook {
class HubAreaEffectManager;
}

namespace lumbrook::hub {

class CameraMove;
class IDecorationSpawner;
class IHouseController;
class IHubBarsManager;
class IRenderersHolder;
class WorldFade;
struct FoodItemsData;

/// What the hub's sequences need of their scene.
struct SequenceServices {
    IRenderersHolder& charRenderers;
    IDecorationSpawner& decorationSpawner;
    IHouseController& house;
    HubAreaEffectManager& fxManager;
    IHubBarsManager& barsManager;
    CameraMove& camera;
    WorldFade& worldFade;
    const FoodItemsData& foodItemsData;
    HubSoundtrackData soundtrackData;
    /// Where the claw sets containers down.
    float giftPositionX = 0;
};

} // namespace lumbrook::hub
