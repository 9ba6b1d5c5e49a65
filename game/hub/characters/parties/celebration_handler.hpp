#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/characters/parties/celebration_area.hpp"
#include "game/hub/world/grid/i_grid_system.hpp"

#include <map>

namespace lumbrook::hub {

/// Calls the characters near a celebration to its dance spots, and sends them home again.
class CelebrationHandler {
public:
    /// An adult of `customPombleType` gets the seat on the disco ball.
    CelebrationHandler(IPomblesManager& pomblesManager, const PombleList& activePombles, PombleType customPombleType,
                       IGridSystem& gridSystem)
        : _pomblesManager(pomblesManager), _activePombles(&activePombles), _customPombleType(customPombleType),
          _gridSystem(gridSystem) {}

    /// The live characters, handed again whenever they change.
    void SetActivePombles(const PombleList& activePombles) { _activePombles = &activePombles; }
    void StartCelebration(CelebrationArea& area);
    void EndCelebration(CelebrationArea& area);

private:
    CharControllerBase* FillCustomSpot(CelebrationArea& area) const;
    engine::Routine ClearSpotsLater(CelebrationArea* area);
    void ClearSpots(CelebrationArea& area);

    IPomblesManager& _pomblesManager;
    const PombleList* _activePombles;
    PombleType _customPombleType;
    IGridSystem& _gridSystem;
    /// The pending delayed reset of each area. With one for all, an area whose celebration ends within another's reset
    /// delay would stop the other's reset, and the other's dancers would dance on for good with their spots taken.
    std::map<const CelebrationArea*, engine::RoutineHandle> resetRoutine;
};

} // namespace lumbrook::hub
