#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook {

/// The power-up claws that the player owns. The game sells none, so every count is 0 and nothing is stored.
class IAPSavedDataManager {
public:
    IAPSavedDataManager() {
        for (const ClawType type :
             {ClawType::RainbowVacuum, ClawType::Magnet, ClawType::BigClaws, ClawType::BalloonShooter}) {
            _clawPowerUps[type] = 0;
        }
    }

    const engine::OrderedMap<ClawType, int>& GetClawPowerUpData() const { return _clawPowerUps; }

private:
    engine::OrderedMap<ClawType, int> _clawPowerUps;
};

} // namespace lumbrook
