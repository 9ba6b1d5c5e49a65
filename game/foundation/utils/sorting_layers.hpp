#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook {

/// Back to front.
ENGINE_ENUM(SortingLayers, Default, Collectable, Claw);

/// Above all those: a scene's interface at order 0, and the trails that fly over it.
inline constexpr int INTERFACE_SORTING_LAYER = 10;
inline constexpr int TRAILS_SORTING_ORDER = 100;

class SortingLayerHelper {
public:
    SortingLayerHelper() = delete;

    /// The engine numbers its sorting layers back to front, as they are listed.
    static constexpr int GetLayerID(SortingLayers layer) { return static_cast<int>(layer); }
};
} // namespace lumbrook
