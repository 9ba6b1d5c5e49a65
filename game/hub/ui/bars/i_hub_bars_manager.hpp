#pragma once

#include "engine/core/math.hpp"
#include "engine/time/routine.hpp"
#include "game/foundation/ui/bars/bars_manager_base.hpp"

namespace lumbrook::hub {

/// The currency bars with their flying icons. Flights only change what the bars show; the callers save.
class IHubBarsManager : public virtual IBarsManager {
public:
    /// These two count up from the amount that is saved at the call, and fly nothing until they are awaited.
    virtual engine::Routine GetMaterialsSpawnSubroutine(int materialsToAdd, engine::Seconds timeBetweenSteps,
                                                        engine::Vec3 spawnPos) = 0;
    virtual engine::Routine GetCoinsSpawnSubroutine(int coinsToAdd, engine::Seconds timeBetweenSteps,
                                                    engine::Vec3 spawnPos) = 0;
    /// Call it just before the materials are deducted.
    virtual void PlayCurrencySpendSequence(int removedPrice, engine::Vec3 fxTargetPos) = 0;

protected:
    ~IHubBarsManager() = default;
};

} // namespace lumbrook::hub
