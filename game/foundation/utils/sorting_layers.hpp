#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook {

/// Back to front.
ENGINE_ENUM(SortingLayers, Default, Collectable, Claw);

/// Above all those: a scene's interface at order 0, and the trails that fly over it.
inline constexpr int INTERFACE_SORTING_LAYER = 10;
inline constexpr int TRAILS_SORTING_ORDER = 100;

namespace SortingLayerHelper {

constexpr int GetLayerID(SortingLayers layer) {
    return static_cast<int>(layer);
}

} // namespace SortingLayerHelper
} // namespace lumbrook
