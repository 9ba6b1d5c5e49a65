/*
 * Holds one area's energy, toys, food, capsule inventory and switches, and writes a key when its
 * value is set. The constructor reads everything, and `LoadInventory` also converts the older
 * inventory format and kinds. Capsules live in memory behind shared handles but are stored as
 * plain records, so the inventory container translates in both directions. Adding and removing
 * food share one signed update, which keeps used-up entries out of the list.
 */
#include "game/foundation/saved_data/hub_data_manager_base.hpp"

#include "game/foundation/saved_data/char_data_validator.hpp"
#include "game/foundation/saved_data/saved_value_checks.hpp"

#include <algorithm>
#include <cmath>

namespace lumbrook {
namespace {

using SaveDataKeys = HubDataManagerBase::SaveDataKeys;

/// Above this a float no longer counts single units, so a larger stored value can only be damage.
constexpr double MAX_READABLE_ENERGY = 1 << 24;

/// The inventory as the file holds it.
struct StoredCapsules {
    std::vector<InventoryCapsuleData> capsulesData;

    ENGINE_RECORD(capsulesData)
};

/// Energy is never stored below 0, and its whole units are counted in an int, which a damaged value beyond the
/// float's whole numbers would overflow; such a value reads as no energy.
float ReadEnergy(const std::string& key) {
    const double energy = SavedDataHelper::GetDouble(key);
    // A value that is not a number fails both comparisons and also reads as 0; the limit itself,
    // 16777216, is still accepted.
    return energy >= 0 && energy <= MAX_READABLE_ENERGY ? static_cast<float>(energy) : 0;
}

} // namespace

void InventoryCapsuleDataContainer::Add(PombleType type, int timer) {
    capsulesData.push_back(std::make_shared<InventoryCapsuleData>(type, timer));
}

// Shared pointers compare by address, so a handle that is not in the list removes nothing. Pass a
// copy of the handle, not a reference into `capsulesData`, whose elements shift during the erase.
void InventoryCapsuleDataContainer::Remove(const InventoryCapsule& capsule) {
    std::erase(capsulesData, capsule);
}

engine::Json InventoryCapsuleDataContainer::ToJson() const {
    StoredCapsules stored;
    for (const InventoryCapsule& capsule : capsulesData) {
        stored.capsulesData.push_back(*capsule);
    }
    return engine::ToJson(stored);
}

bool InventoryCapsuleDataContainer::FromJson(const engine::Json& json) {
    StoredCapsules stored;
    const bool fits = engine::FromJson(json, stored);
    // Each record gets a new handle below, so handles taken before the load no longer match a
    // capsule.
    capsulesData.clear();
    for (const InventoryCapsuleData& capsule : stored.capsulesData) {
        Add(capsule.Type(), capsule.Timer());
    }
    return fits;
}

std::vector<std::reference_wrapper<const IFoodData>> FoodDataContainer::GetItems() const {
    std::vector<std::reference_wrapper<const IFoodData>> items;
    for (const FoodData& food : foodData) {
        // Loaded entries may hold less than 1 until the next food update removes them. The
        // references point into `foodData`, so changing that list can invalidate them.
        if (food.TotalAmount() >= 1) {
            items.emplace_back(food);
        }
    }
    return items;
}

void FoodDataContainer::UpdateFoodAmount(FoodTypes food, int amount) {
    // Must come before the search, or a stored amount below 0 would swallow part of a gain: with
    // -3 in the file, adding 5 would give 2, whereas now the entry goes first and a new one starts
    // at 5.
    std::erase_if(foodData, [](const FoodData& entry) { return entry.TotalAmount() < 1; });
    const auto entry = std::ranges::find(foodData, food, &FoodData::type);
    if (entry != foodData.end()) {
        // Taking 5 from 3 removes the entry instead of storing -2.
        if (entry->TotalAmount() + amount <= 0) {
            foodData.erase(entry);
        } else {
            entry->UpdateAmount(amount);
        }
    } else if (amount > 0) {
        // Reached only without an entry for this food, so a loss has nothing to take from and is
        // ignored.
        foodData.emplace_back(food, amount);
    }
}

HubDataManagerBase::HubDataManagerBase(HubAreaType area) : DataManagerBase(area) {
    LoadInventory();
    _energy = ReadEnergy(GetSaveKey(SaveDataKeys::Energy));
    _toys = SavedDataHelper::GetList<ToyType>(GetSaveKey(SaveDataKeys::Toys));
    _isCoinsShopEnabled = SavedDataHelper::GetBool(GetSaveKey(SaveDataKeys::CoinsShopEnabled));
    _foodDataContainer = SavedDataHelper::GetFromJson<FoodDataContainer>(GetSaveKey(SaveDataKeys::Foods));
    // Drops unknown foods and oversized amounts from memory only. Amounts below 1 pass this
    // filter, and `GetItems` hides them.
    std::erase_if(_foodDataContainer.foodData, [](const FoodData& food) {
        return food.amount > SavedValueChecks::LARGEST_COUNT || !SavedValueChecks::IsKnown(food.type);
    });
    _clawMinigameRefills = SavedDataHelper::GetInt(GetSaveKey(SaveDataKeys::MinigameRefills));
    _hasEnoughMaterials = SavedDataHelper::GetBool(GetSaveKey(SaveDataKeys::HasEnoughMaterials));
}

// Two flags describe the stored data: one for its format, one for the numbering of its kinds. With
// neither set, a bare list is read, each capsule gets timer 0 and its kind is renumbered; with
// only the format flag set, the timers are kept and the kinds renumbered; with both set, the
// records are taken as they are.
void HubDataManagerBase::LoadInventory() {
    const std::string key = GetSaveKey(SaveDataKeys::InventoryCapsules);
    const bool isConverted = SavedDataHelper::GetBool(GetSaveKey(SaveDataKeys::IsPomblesDataConverted));
    const bool isValidated = SavedDataHelper::GetBool(GetSaveKey(SaveDataKeys::IsHubDataValidated_V1));

    std::vector<InventoryCapsuleData> stored;
    // Both formats share one key, so the flag alone decides how to read it.
    if (isConverted) {
        stored = SavedDataHelper::GetFromJson<StoredCapsules>(key).capsulesData;
    } else {
        // Early versions kept a bare list of kinds.
        for (const PombleType type : SavedDataHelper::GetList<PombleType>(key)) {
            stored.emplace_back(type, 0);
        }
    }
    for (const InventoryCapsuleData& capsule : stored) {
        const PombleType kind = isValidated ? capsule.Type() : CharDataValidator::GetFixedType(capsule.Type());
        // Tested after the renumbering, on the current kind. A capsule that fails is left out of
        // memory but stays in the file until the inventory is next saved.
        if (SavedValueChecks::LivesIn(HubType(), kind)) {
            AddCapsuleToInventoryAndDontSave(kind, capsule.Timer());
        }
    }

    if (!isConverted || !isValidated) {
        // The converted inventory is written before the flags that tell the next load to read it
        // in the new form.
        SaveInventoryCapsules();
        if (!isConverted) {
            SavedDataHelper::SetBool(GetSaveKey(SaveDataKeys::IsPomblesDataConverted), true);
        }
        SavedDataHelper::SetBool(GetSaveKey(SaveDataKeys::IsHubDataValidated_V1), true);
    }
}

void HubDataManagerBase::SetHasEnoughMaterials(bool value) {
    _hasEnoughMaterials = value;
    SavedDataHelper::SetBool(GetSaveKey(SaveDataKeys::HasEnoughMaterials), value);
}

void HubDataManagerBase::SetCoinsShopEnabled(bool value) {
    _isCoinsShopEnabled = value;
    SavedDataHelper::SetBool(GetSaveKey(SaveDataKeys::CoinsShopEnabled), value);
}

void HubDataManagerBase::SetClawMinigameRefills(int count) {
    _clawMinigameRefills = count;
    SavedDataHelper::SetInt(GetSaveKey(SaveDataKeys::MinigameRefills), count);
}

bool HubDataManagerBase::IsToyUnlocked(ToyType toy) const {
    return std::ranges::find(_toys, toy) != _toys.end();
}

void HubDataManagerBase::UnlockToy(ToyType toy) {
    if (!IsToyUnlocked(toy)) {
        _toys.push_back(toy);
    }
    // Saves even if the toy was already unlocked; the check above only prevents a second entry.
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Toys), _toys);
}

// An energy of 2.75 gives 2 here and 0.75 from `AccumulatedEnergyProgress`.
int HubDataManagerBase::AccumulatedEnergy() const {
    return static_cast<int>(std::floor(_energy));
}

float HubDataManagerBase::AccumulatedEnergyProgress() const {
    return _energy - std::floor(_energy);
}

void HubDataManagerBase::SetEnergy(float energy) {
    // Negative energy becomes 0. There is no upper limit here, but `ReadEnergy` takes a stored
    // value above its own limit as 0 on the next load.
    _energy = std::max(0.0f, energy);
    SavedDataHelper::SetDouble(GetSaveKey(SaveDataKeys::Energy), _energy);
}

void HubDataManagerBase::AddCapsuleToInventory(PombleType type, int timer) {
    AddCapsuleToInventoryAndDontSave(type, timer);
    SaveInventoryCapsules();
}

// Lets several capsules be added with one `SaveInventoryCapsules` at the end, as `LoadInventory`
// does.
void HubDataManagerBase::AddCapsuleToInventoryAndDontSave(PombleType type, int timer) {
    _capsuleDataContainer.Add(type, timer);
}

void HubDataManagerBase::RemoveCapsulesFromInventory(std::span<const InventoryCapsule> capsules) {
    for (const InventoryCapsule& capsule : capsules) {
        _capsuleDataContainer.Remove(capsule);
    }
    // One write covers all removals, and it happens even for an empty span.
    SaveInventoryCapsules();
}

void HubDataManagerBase::SaveInventoryCapsules() const {
    SavedDataHelper::SetAsJson(GetSaveKey(SaveDataKeys::InventoryCapsules), _capsuleDataContainer);
}

// A removal arrives here as a negative change. The food is saved even when the change had no
// effect.
void HubDataManagerBase::UpdateFoodAmount(FoodTypes food, int change) {
    _foodDataContainer.UpdateFoodAmount(food, change);
    SavedDataHelper::SetAsJson(GetSaveKey(SaveDataKeys::Foods), _foodDataContainer);
}

} // namespace lumbrook
