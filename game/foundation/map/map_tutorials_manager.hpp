#pragma once

#include "game/foundation/tutorials/tutorials_manager_base.hpp"

namespace lumbrook::map {

class MapController;

/// A lesson of the map.
class MapTutorialBase : public TutorialBase<MapTutorials> {};

/// The map's one lesson: on every visit it shows the way to the Yard, until the player has gone there or to the Beach.
class MapTutorialsManager final : public TutorialsManagerBase<MapTutorials, MapTutorialBase> {
public:
    explicit MapTutorialsManager(MapController& mapController);
};

} // namespace lumbrook::map
