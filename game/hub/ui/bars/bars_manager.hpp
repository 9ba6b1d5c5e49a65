#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/ui/bars/i_hub_bars_manager.hpp"

#include <memory>

namespace lumbrook {
class HubAreaEffectManager;
class INonTargetTrailCustomization;
} // namespace lumbrook

namespace lumbrook::hub {

/// Flies coins and materials between the world and their bars, counting as they arrive. One icon carries several
/// units when there are not enough free trails.
class BarsManager final : public BarsManagerBase, public IHubBarsManager {
public:
    static constexpr engine::Seconds COLLECTABLES_TRAIL_LENGTH = 0.065F;
    static constexpr float COLLECTABLES_TRAIL_SCALE = 0.75F;

    using BarsManagerBase::BarsManagerBase;

    void Init(HubAreaEffectManager& fxManager, const UISoundsPackData& soundsPack);

    engine::Routine GetMaterialsSpawnSubroutine(int materialsToAdd, engine::Seconds timeBetweenSteps,
                                                engine::Vec3 spawnPos, StepNotice onStep) override;
    engine::Routine GetCoinsSpawnSubroutine(int coinsToAdd, engine::Seconds timeBetweenSteps, engine::Vec3 spawnPos,
                                            StepNotice onStep) override;
    void PlayCurrencySpendSequence(int removedPrice, engine::Vec3 fxTargetPos) override;

    /// What flies for a currency, and what it sounds like on arrival.
    const engine::Sprite& GetCurrencySprite(BarTypes type) const;
    static PackSound GetCompleteSound(BarTypes type);

private:
    struct Flight {
        BarTypes currency;
        int startAmount;
        /// Below 0 the icons fly out of the bar.
        int change;
        engine::Seconds duration;
        /// Where they come from or go to in the world.
        engine::Vec3 place;
    };

    engine::Routine GetCollectablesSpawnSubroutine(int startAmount, int amountToAdd, engine::Seconds timeBetweenSteps,
                                                   BarTypes bar, engine::Vec3 spawnPos, StepNotice onStep);
    /// Lets the currency fly out of its bar, counting down.
    engine::Routine GetCollectablesSpendSubroutine(int startAmount, int amountToRemove,
                                                   engine::Seconds timeBetweenSteps, BarTypes bar,
                                                   engine::Vec3 targetPos, StepNotice onStep);
    engine::Routine SpendMaterials(int price, engine::Vec3 target);
    engine::Routine FlyAndCount(Flight flight, StepNotice onStep);
    std::shared_ptr<const INonTargetTrailCustomization> Launch(int trailIndex, const Flight& flight) const;

    engine::Sprite _materialSprite = "icons/material";
    engine::Sprite _coinSprite = "icons/coin";
    HubAreaEffectManager* _fxManager = nullptr;
};

} // namespace lumbrook::hub
