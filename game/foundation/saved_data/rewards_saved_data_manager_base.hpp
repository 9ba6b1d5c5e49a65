/*
 * Declares one area's pending deliveries and the calls that read, fill and empty them. Changes to
 * the claw rewards box are saved by the call that makes them. The shop bag is filled in two steps
 * instead: add any number of items, then save once, so a purchase of many items does not write the
 * lists for each one.
 */
#pragma once

#include "game/foundation/saved_data/data_manager_base.hpp"

#include <span>
#include <vector>

namespace lumbrook {

/// What waits to be delivered in one area: the claw rewards box and the coin shop's bag.
class RewardsSavedDataManagerBase : public DataManagerBase {
public:
    /// The coins that a diamond from the claw machine is worth.
    static constexpr int DIAMOND_COINS_VALUE = 2;

    ENGINE_NESTED_ENUM(SaveDataKeys, ClawRewardsBoxCapsules, ClawRewardsBoxCoins, ClawRewardsBoxMaterials,
                       ShopBagCapsules, ClawRewardsBoxFood, ShopBagFood, IsRewardsDataValidated_V1);

    explicit RewardsSavedDataManagerBase(HubAreaType area);

    bool IsClawRewardsBoxEmpty() const;
    int ClawRewardsBoxCoins() const { return _clawRewardsBoxCoins; }
    int ClawRewardsBoxMaterials() const { return _clawRewardsBoxMaterials; }
    // The reference is to the live list. Removing or adding a capsule invalidates iterators into
    // it, so a loop that delivers as it goes needs a copy or must look at the list afresh after
    // each removal.
    const std::vector<PombleType>& ClawRewardsCapsules() const { return _clawRewardsCapsules; }
    const std::vector<FoodTypes>& ClawRewardsFood() const { return _clawRewardsFood; }
    void AddCoinsToClawRewardsBox(int coins);
    void AddMaterialsToClawRewardsBox(int materials);
    void AddCapsulesToClawRewardsBox(std::span<const PombleType> capsules);
    void AddFoodToClawRewardsBox(std::span<const FoodTypes> food);
    void ClearClawRewardsBoxCoins();
    void ClearClawRewardsBoxMaterials();
    void ClearClawRewardsBoxCapsules();
    void ClearClawRewardsBoxFood();
    /// These take out one of the kind, as it is delivered, and save.
    void RemoveFromClawRewardsBox(PombleType capsule);
    void RemoveFromClawRewardsBox(FoodTypes food);

    // Looks at memory, so items that have been added but not yet saved count as well.
    bool IsShopBagEmpty() const { return _shopBagCapsules.empty() && _shopBagFood.empty(); }
    const std::vector<PombleType>& ShopBagCapsules() const { return _shopBagCapsules; }
    const std::vector<FoodTypes>& ShopBagFood() const { return _shopBagFood; }
    // The capsule is visible to the getters at once, but it is lost if the game ends before
    // `SaveShopBagItems` or another write of this list.
    void AddCapsuleToShopBagAndDontSave(PombleType type) { _shopBagCapsules.push_back(type); }
    void AddFoodToShopBagAndDontSave(FoodTypes food) { _shopBagFood.push_back(food); }
    void SaveShopBagItems() const;
    void ClearShopBagCapsules();
    void ClearShopBagFood();
    void RemoveFromShopBag(PombleType capsule);
    void RemoveFromShopBag(FoodTypes food);

private:
    int _clawRewardsBoxCoins;
    int _clawRewardsBoxMaterials;
    std::vector<PombleType> _clawRewardsCapsules;
    std::vector<PombleType> _shopBagCapsules;
    std::vector<FoodTypes> _clawRewardsFood;
    std::vector<FoodTypes> _shopBagFood;
};

} // namespace lumbrook
