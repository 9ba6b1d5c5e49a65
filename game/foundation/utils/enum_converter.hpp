#pragma once

#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <stdexcept>

/// Between hub areas and their scenes.
namespace lumbrook::EnumConverter {

inline Scene SceneFromHub(HubAreaType area) {
    switch (area) {
    case HubAreaType::Home: return Scene::Home;
    case HubAreaType::Yard: return Scene::Yard;
    case HubAreaType::Beach: return Scene::Beach;
    }
    throw std::out_of_range("_hubArea");
}

/// None for a scene that is not a hub.
inline std::optional<HubAreaType> HubFromScene(Scene scene) {
    for (const HubAreaType area : engine::ValuesOf<HubAreaType>()) {
        if (SceneFromHub(area) == scene) {
            return area;
        }
    }
    return std::nullopt;
}

} // namespace lumbrook::EnumConverter
