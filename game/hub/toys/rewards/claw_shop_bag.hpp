/*
 * Supplies the container's hooks for the shop bag, backed by the saved shop lists. Since it
 * reports no coins or materials, the base skips both currency phases and hides the bag as soon as
 * the last item has been sent off, even if that item is still flying.
 */
#pragma once

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/toys/rewards/claw_reward_container_base.hpp"

namespace lumbrook::hub {

/// The bag that brings what was bought in the coin shop.
class ClawShopBag final : public ClawRewardContainerBase {
public:
    explicit ClawShopBag(const RewardContainerDefinition& definition)
        : ClawRewardContainerBase(definition, RewardContainerType::ShopBag) {}

private:
    static constexpr engine::Seconds START_WAIT = 0.5F;
    const engine::Seconds startWait = START_WAIT;

    /// The bag holds no currency.
    int GetCoins() const override { return 0; }
    int GetMaterials() const override { return 0; }
    const std::vector<PombleType>& GetCapsules() const override { return RewardsData().ShopBagCapsules(); }
    const std::vector<FoodTypes>& GetFood() const override { return RewardsData().ShopBagFood(); }
    void RemoveSavedCapsule(PombleType capsule) override { RewardsData().RemoveFromShopBag(capsule); }
    void RemoveSavedFood(FoodTypes food) override { RewardsData().RemoveFromShopBag(food); }
    void ClearSavedCapsulesData() override { RewardsData().ClearShopBagCapsules(); }
    void ClearSavedFoodData() override { RewardsData().ClearShopBagFood(); }
    /// The bag holds no currency.
    void ClearSavedCoinsData() override {}
    // Not reached through the base delivery, which clears materials only after handing out more
    // than 0.
    void ClearSavedMaterialsData() override {}

    // The bag opens by itself after half a second, with no tap. onOpened is called without a
    // check, so it must hold a function.
    engine::Routine GetSpawnWaitSubroutine(std::function<void()> onOpened) override {
        co_await engine::WaitSeconds(startWait);
        onOpened();
    }
};

} // namespace lumbrook::hub
