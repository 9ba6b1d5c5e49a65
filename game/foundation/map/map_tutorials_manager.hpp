#pragma once

#include "game/foundation/tutorials/tutorials_manager_base.hpp"

namespace lumbrook::map {

class MapController;

/// The map's one lesson: on every visit it shows the way to the Yard, until the player has gone there or to the Beach.
class MapTutorialsManager final : public TutorialsManagerBase<MapTutorials> {
public:
    explicit MapTutorialsManager(MapController& mapController);
};

} // namespace lumbrook::map
