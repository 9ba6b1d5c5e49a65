#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook {

/// Back to front.
ENGINE_ENUM(SortingLayers, Default, Collectable, Claw);

namespace SortingLayerHelper {

constexpr int GetLayerID(SortingLayers layer) {
    return static_cast<int>(layer);
}

} // namespace SortingLayerHelper
} // namespace lumbrook
