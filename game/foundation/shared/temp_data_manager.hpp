#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook {

/// What scenes hand to each other during one run. None of it is saved.
struct TempDataManager {
    static TempDataManager& Instance() {
        static TempDataManager instance;
        return instance;
    }

    Scene CurrentScene = Scene::Home;
    /// How many capsules of a kind were bought before the latest one; each makes the next hatch timer longer.
    engine::OrderedMap<PombleType, int> BoughtCharacters;
    ToyType LatestUnlockedToy = ToyType::Hammock;
    bool ReturnedFromClawGame = false;
    /// Set on first leaving the claw game, so that a first session is not offered an ad on its first visit.
    bool CanShowClawGameAdPopup = false;
    int UsedEnergyInClaw = 0;
    lumbrook::CapsuleShopOpenType CapsuleShopOpenType = lumbrook::CapsuleShopOpenType::Button;
};

} // namespace lumbrook
