#pragma once

#include "game/foundation/map/areas/map_area_base.hpp"

namespace lumbrook::map {

/// A tile in the open, seen the same from everywhere.
class OutdoorsMapArea final : public MapAreaBase {
public:
    using MapAreaBase::MapAreaBase;
};

} // namespace lumbrook::map
