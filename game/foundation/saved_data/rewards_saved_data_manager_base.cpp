#include "game/foundation/saved_data/rewards_saved_data_manager_base.hpp"

#include <algorithm>

#include "game/foundation/saved_data/char_data_validator.hpp"

namespace lumbrook {

namespace {

template <class T>
const std::vector<T>& RemoveFirst(std::vector<T>& list, T item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) {
        list.erase(found);
    }
    return list;
}

using namespace SavedDataHelper;

using SaveDataKeys = RewardsSavedDataManagerBase::SaveDataKeys;

} // namespace

RewardsSavedDataManagerBase::RewardsSavedDataManagerBase(HubAreaType area)
    : DataManagerBase(area), _clawRewardsBoxCoins(GetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxCoins))),
      _clawRewardsBoxMaterials(GetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxMaterials))),
      _clawRewardsCapsules(GetList<PombleType>(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules))),
      _shopBagCapsules(GetList<PombleType>(GetSaveKey(SaveDataKeys::ShopBagCapsules))),
      _clawRewardsFood(GetList<FoodTypes>(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood))),
      _shopBagFood(GetList<FoodTypes>(GetSaveKey(SaveDataKeys::ShopBagFood))) {
    if (!GetBool(GetSaveKey(SaveDataKeys::IsRewardsDataValidated_V1))) {
        _clawRewardsCapsules = CharDataValidator::GetFixedList(_clawRewardsCapsules);
        _shopBagCapsules = CharDataValidator::GetFixedList(_shopBagCapsules);
        SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), _clawRewardsCapsules);
        SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), _shopBagCapsules);
        SetBool(GetSaveKey(SaveDataKeys::IsRewardsDataValidated_V1), true);
    }
    _clawRewardsBoxCoins = CharDataValidator::PlausibleSignedCount(_clawRewardsBoxCoins);
    _clawRewardsBoxMaterials = CharDataValidator::PlausibleSignedCount(_clawRewardsBoxMaterials);
    const auto isStranger = [area](PombleType type) { return !CharDataValidator::LivesIn(area, type); };
    const auto isUnknown = [](FoodTypes food) { return !CharDataValidator::IsKnown(food); };
    std::erase_if(_clawRewardsCapsules, isStranger);
    std::erase_if(_shopBagCapsules, isStranger);
    std::erase_if(_clawRewardsFood, isUnknown);
    std::erase_if(_shopBagFood, isUnknown);
}

bool RewardsSavedDataManagerBase::IsClawRewardsBoxEmpty() const {
    return _clawRewardsCapsules.empty() && _clawRewardsFood.empty() && _clawRewardsBoxCoins <= 0 &&
           _clawRewardsBoxMaterials <= 0;
}

void RewardsSavedDataManagerBase::AddCoinsToClawRewardsBox(int coins) {
    _clawRewardsBoxCoins += coins;
    SetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxCoins), _clawRewardsBoxCoins);
}

void RewardsSavedDataManagerBase::AddMaterialsToClawRewardsBox(int materials) {
    _clawRewardsBoxMaterials += materials;
    SetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxMaterials), _clawRewardsBoxMaterials);
}

void RewardsSavedDataManagerBase::AddCapsulesToClawRewardsBox(std::span<const PombleType> capsules) {
    _clawRewardsCapsules.insert(_clawRewardsCapsules.end(), capsules.begin(), capsules.end());
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), _clawRewardsCapsules);
}

void RewardsSavedDataManagerBase::AddFoodToClawRewardsBox(std::span<const FoodTypes> food) {
    _clawRewardsFood.insert(_clawRewardsFood.end(), food.begin(), food.end());
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood), _clawRewardsFood);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxCoins() {
    AddCoinsToClawRewardsBox(-_clawRewardsBoxCoins);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxMaterials() {
    AddMaterialsToClawRewardsBox(-_clawRewardsBoxMaterials);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxCapsules() {
    _clawRewardsCapsules.clear();
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), _clawRewardsCapsules);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxFood() {
    _clawRewardsFood.clear();
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood), _clawRewardsFood);
}

void RewardsSavedDataManagerBase::SaveShopBagItems() const {
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), _shopBagCapsules);
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagFood), _shopBagFood);
}

void RewardsSavedDataManagerBase::ClearShopBagCapsules() {
    _shopBagCapsules.clear();
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), _shopBagCapsules);
}

void RewardsSavedDataManagerBase::ClearShopBagFood() {
    _shopBagFood.clear();
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagFood), _shopBagFood);
}

void RewardsSavedDataManagerBase::RemoveFromClawRewardsBox(PombleType capsule) {
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), RemoveFirst(_clawRewardsCapsules, capsule));
}

void RewardsSavedDataManagerBase::RemoveFromClawRewardsBox(FoodTypes food) {
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood), RemoveFirst(_clawRewardsFood, food));
}

void RewardsSavedDataManagerBase::RemoveFromShopBag(PombleType capsule) {
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), RemoveFirst(_shopBagCapsules, capsule));
}

void RewardsSavedDataManagerBase::RemoveFromShopBag(FoodTypes food) {
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagFood), RemoveFirst(_shopBagFood, food));
}

} // namespace lumbrook
