#pragma once

#include "engine/core/enum_names.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/grid/footprint.hpp"

namespace lumbrook::hub {

/// Where one kind of object stands in its area, and which cells it takes from the walkers. Each grid size has its
/// own rectangle, relative to `position` in the ground plane (the rectangle's y is world z), and its own count of
/// rows that cannot be walked on.
template <class TObjectType>
struct HubObjectDataBase {
    TObjectType type{};
    engine::Vec3 position{0};
    int numberOfNonWalkableRowsSmall = 1;
    engine::Rect restrictedAreaSmallLocal{};
    int numberOfNonWalkableRowsBig = 1;
    engine::Rect restrictedAreaBigLocal{};

    TObjectType Type() const { return type; }
    std::string_view GetTypeName() const { return engine::NameOf(type); }
    const engine::Rect& RestrictedAreaSmall() const { return restrictedAreaSmallLocal; }
    const engine::Rect& RestrictedAreaBig() const { return restrictedAreaBigLocal; }
    int NumberOfNonWalkableRowsSmall() const { return numberOfNonWalkableRowsSmall; }
    int NumberOfNonWalkableRowsBig() const { return numberOfNonWalkableRowsBig; }
    engine::Vec3 Position() const { return position; }

    /// The same ground for both grids.
    void SetFootprint(const Footprint& footprint) {
        restrictedAreaSmallLocal = restrictedAreaBigLocal = footprint.restrictedArea;
        numberOfNonWalkableRowsSmall = numberOfNonWalkableRowsBig = footprint.numberOfNonWalkableRows;
    }
    Footprint FootprintFor(bool isBig) const {
        return isBig ? Footprint{RestrictedAreaBig(), NumberOfNonWalkableRowsBig()}
                     : Footprint{RestrictedAreaSmall(), NumberOfNonWalkableRowsSmall()};
    }
};

using OccupiableObjectData = HubObjectDataBase<OccupiableObjectType>;

} // namespace lumbrook::hub
