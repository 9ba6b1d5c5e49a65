#pragma once

#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <stdexcept>

namespace lumbrook {

/// Between hub areas and their scenes.
class EnumConverter {
public:
    EnumConverter() = delete;

    static Scene SceneFromHub(HubAreaType area) {
        switch (area) {
        case HubAreaType::Home: return Scene::Home;
        case HubAreaType::Yard: return Scene::Yard;
        case HubAreaType::Beach: return Scene::Beach;
        }
        throw std::out_of_range("_hubArea");
    }

    /// False, with Home, for a scene that is not a hub.
    static bool HubFromScene(Scene scene, HubAreaType& area) {
        for (const HubAreaType hub : engine::ValuesOf<HubAreaType>()) {
            if (SceneFromHub(hub) == scene) {
                area = hub;
                return true;
            }
        }
        area = HubAreaType::Home;
        return false;
    }
};

} // namespace lumbrook
