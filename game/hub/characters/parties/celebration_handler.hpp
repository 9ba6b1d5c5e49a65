#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/characters/parties/celebration_area.hpp"

#include <map>

namespace lumbrook::hub {

/// Calls the characters near a celebration to its dance spots, and sends them home again.
class CelebrationHandler {
public:
    /// An adult of `customPombleType` gets the seat on the disco ball.
    CelebrationHandler(IPomblesManager& pomblesManager, PombleType customPombleType)
        : _pomblesManager(pomblesManager), _customPombleType(customPombleType) {}

    void StartCelebration(CelebrationArea& area);
    void EndCelebration(CelebrationArea& area);

private:
    CharControllerBase* FillCustomSpot(CelebrationArea& area) const;
    engine::Routine ClearSpotsLater(CelebrationArea* area);
    void ClearSpots(CelebrationArea& area);

    IPomblesManager& _pomblesManager;
    PombleType _customPombleType;
    std::map<const CelebrationArea*, engine::RoutineHandle> _resetRoutines;
};

} // namespace lumbrook::hub
