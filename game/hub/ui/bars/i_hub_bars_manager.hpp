#pragma once

#include "engine/core/math.hpp"
#include "engine/time/routine.hpp"
#include "game/foundation/ui/bars/bars_manager_base.hpp"

#include <functional>

namespace lumbrook::hub {

/// The currency bars with their flying icons. Flights only change what the bars show; the callers save.
class IHubBarsManager : public virtual IBarsManager {
public:
    /// Called just before each wait of a flight, so that the caller can act between its steps.
    using StepNotice = std::function<void()>;

    /// These two count up from the amount that is saved at the call, and fly nothing until they are awaited.
    virtual engine::Routine GetMaterialsSpawnSubroutine(int materialsToAdd, engine::Seconds timeBetweenSteps,
                                                        engine::Vec3 spawnPos, StepNotice onStep) = 0;
    virtual engine::Routine GetCoinsSpawnSubroutine(int coinsToAdd, engine::Seconds timeBetweenSteps,
                                                    engine::Vec3 spawnPos, StepNotice onStep) = 0;
    /// Call it just before the materials are deducted.
    virtual void PlayCurrencySpendSequence(int removedPrice, engine::Vec3 fxTargetPos) = 0;

protected:
    ~IHubBarsManager() = default;
};

} // namespace lumbrook::hub
