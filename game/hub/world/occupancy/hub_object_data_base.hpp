#pragma once

#include "engine/core/enum_names.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/grid/footprint.hpp"

namespace lumbrook::hub {

/// Where one kind of object stands in its area, and which cells it takes from the walkers.
template <class TObjectType>
struct HubObjectDataBase {
    TObjectType type{};
    engine::Vec3 position{0};
    /// For the grid of that name; the rectangles are relative to `position`.
    Footprint footprintSmall{};
    Footprint footprintBig{};

    std::string_view GetTypeName() const { return engine::NameOf(type); }
};

using OccupiableObjectData = HubObjectDataBase<OccupiableObjectType>;

} // namespace lumbrook::hub
