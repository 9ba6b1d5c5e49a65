/*
 * Keeps what waits for delivery in one area as two totals and four lists, read from the store in
 * the constructor and then repaired and filtered. After that, a change edits the member first and
 * then writes that whole member under its key. The exceptions are additions to the shop bag, which
 * stay in memory until the bag's lists are next written. A list may hold the same kind several
 * times, one entry for each item, and a removal takes out a single entry.
 */
#include "game/foundation/saved_data/rewards_saved_data_manager_base.hpp"

#include <algorithm>

#include "game/foundation/saved_data/char_data_validator.hpp"
#include "game/foundation/saved_data/saved_value_checks.hpp"

namespace lumbrook {

namespace {

// Erases the first match only: removing Clover from {Clover, Spark, Clover} leaves {Spark,
// Clover}. An item that is not in the list changes nothing. The result is the caller's own list,
// which lets the callers pass it straight on to be saved; they therefore write even when nothing
// was found.
template <class T>
const std::vector<T>& RemoveFirst(std::vector<T>& list, T item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) {
        list.erase(found);
    }
    return list;
}

using SaveDataKeys = RewardsSavedDataManagerBase::SaveDataKeys;

} // namespace

// The base class receives the area before any member is initialised, so the keys can be asked for
// in the initialisers. An absent total starts at 0 and an absent list starts empty.
RewardsSavedDataManagerBase::RewardsSavedDataManagerBase(HubAreaType area)
    : DataManagerBase(area),
      _clawRewardsBoxCoins(SavedDataHelper::GetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxCoins))),
      _clawRewardsBoxMaterials(SavedDataHelper::GetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxMaterials))),
      _clawRewardsCapsules(SavedDataHelper::GetList<PombleType>(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules))),
      _shopBagCapsules(SavedDataHelper::GetList<PombleType>(GetSaveKey(SaveDataKeys::ShopBagCapsules))),
      _clawRewardsFood(SavedDataHelper::GetList<FoodTypes>(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood))),
      _shopBagFood(SavedDataHelper::GetList<FoodTypes>(GetSaveKey(SaveDataKeys::ShopBagFood))) {
    // This pass runs on each load until its flag is stored. The flag is set last, after both
    // corrected lists have been handed to the store, so a pass that is cut short runs again on the
    // next load.
    if (!SavedDataHelper::GetBool(GetSaveKey(SaveDataKeys::IsRewardsDataValidated_V1))) {
        _clawRewardsCapsules = CharDataValidator::GetFixedList(_clawRewardsCapsules);
        _shopBagCapsules = CharDataValidator::GetFixedList(_shopBagCapsules);
        SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), _clawRewardsCapsules);
        SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), _shopBagCapsules);
        SavedDataHelper::SetBool(GetSaveKey(SaveDataKeys::IsRewardsDataValidated_V1), true);
    }
    // What a damaged save holds: the box's coins and materials go to the balances, and a capsule of another area or
    // an unknown food has nothing to show in this one.
    _clawRewardsBoxCoins = SavedValueChecks::PlausibleBalance(_clawRewardsBoxCoins);
    _clawRewardsBoxMaterials = SavedValueChecks::PlausibleBalance(_clawRewardsBoxMaterials);
    const auto isStranger = [area](PombleType type) { return !SavedValueChecks::LivesIn(area, type); };
    const auto isUnknown = [](FoodTypes food) { return !SavedValueChecks::IsKnown(food); };
    // The filters change memory only. The stored lists keep the dropped entries until the same
    // list is next saved. A Cloudy, for example, stays only in the area whose `KindsOf` row names
    // it.
    std::erase_if(_clawRewardsCapsules, isStranger);
    std::erase_if(_shopBagCapsules, isStranger);
    std::erase_if(_clawRewardsFood, isUnknown);
    std::erase_if(_shopBagFood, isUnknown);
}

// Food counts too: a box that held only food would read as empty, and the hub, which hands out the box only when it is
// not empty, would never deliver that food.
bool RewardsSavedDataManagerBase::IsClawRewardsBoxEmpty() const {
    // A total of 0 or below counts as nothing, so a box with -3 coins and no other content is
    // empty.
    return _clawRewardsCapsules.empty() && _clawRewardsFood.empty() && _clawRewardsBoxCoins <= 0 &&
           _clawRewardsBoxMaterials <= 0;
}

// A negative amount takes coins out, which is what the clearing method relies on. The limits on a
// balance are applied when the box is loaded, not here.
void RewardsSavedDataManagerBase::AddCoinsToClawRewardsBox(int coins) {
    _clawRewardsBoxCoins += coins;
    SavedDataHelper::SetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxCoins), _clawRewardsBoxCoins);
}

void RewardsSavedDataManagerBase::AddMaterialsToClawRewardsBox(int materials) {
    _clawRewardsBoxMaterials += materials;
    SavedDataHelper::SetInt(GetSaveKey(SaveDataKeys::ClawRewardsBoxMaterials), _clawRewardsBoxMaterials);
}

// Appends without merging, since each entry stands for one capsule to deliver. The span must not
// view this same list, because a vector's range insert does not accept iterators into the vector
// itself.
void RewardsSavedDataManagerBase::AddCapsulesToClawRewardsBox(std::span<const PombleType> capsules) {
    _clawRewardsCapsules.insert(_clawRewardsCapsules.end(), capsules.begin(), capsules.end());
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), _clawRewardsCapsules);
}

void RewardsSavedDataManagerBase::AddFoodToClawRewardsBox(std::span<const FoodTypes> food) {
    _clawRewardsFood.insert(_clawRewardsFood.end(), food.begin(), food.end());
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood), _clawRewardsFood);
}

// Adds the negated total: a box with 12 coins gets -12, ends at 0 and is saved by the adding
// method.
void RewardsSavedDataManagerBase::ClearClawRewardsBoxCoins() {
    AddCoinsToClawRewardsBox(-_clawRewardsBoxCoins);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxMaterials() {
    AddMaterialsToClawRewardsBox(-_clawRewardsBoxMaterials);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxCapsules() {
    _clawRewardsCapsules.clear();
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules), _clawRewardsCapsules);
}

void RewardsSavedDataManagerBase::ClearClawRewardsBoxFood() {
    _clawRewardsFood.clear();
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood), _clawRewardsFood);
}

// Writes both lists, changed or not. Clearing or removing from one of them also writes that list,
// along with any additions still unsaved in it.
void RewardsSavedDataManagerBase::SaveShopBagItems() const {
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), _shopBagCapsules);
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagFood), _shopBagFood);
}

void RewardsSavedDataManagerBase::ClearShopBagCapsules() {
    _shopBagCapsules.clear();
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules), _shopBagCapsules);
}

void RewardsSavedDataManagerBase::ClearShopBagFood() {
    _shopBagFood.clear();
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagFood), _shopBagFood);
}

// The removal is an argument of the save, so it is finished before the save begins and the stored
// list is the shortened one.
void RewardsSavedDataManagerBase::RemoveFromClawRewardsBox(PombleType capsule) {
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxCapsules),
                                      RemoveFirst(_clawRewardsCapsules, capsule));
}

void RewardsSavedDataManagerBase::RemoveFromClawRewardsBox(FoodTypes food) {
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ClawRewardsBoxFood),
                                      RemoveFirst(_clawRewardsFood, food));
}

void RewardsSavedDataManagerBase::RemoveFromShopBag(PombleType capsule) {
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagCapsules),
                                      RemoveFirst(_shopBagCapsules, capsule));
}

void RewardsSavedDataManagerBase::RemoveFromShopBag(FoodTypes food) {
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::ShopBagFood), RemoveFirst(_shopBagFood, food));
}

} // namespace lumbrook
