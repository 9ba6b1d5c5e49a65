#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace lumbrook::map {

class MapAreaBase;
struct MapAreaData;

/// One for each area, in the order of the tiles.
std::vector<MapAreaData> MapAreasData();

/// The tiles "HomeTile", "YardTile" and "BeachTile", at sorting orders from 0 to 10.
std::vector<MapAreaBase*> BuildMapAreas(engine::Node& root);

} // namespace lumbrook::map
