#include "game/foundation/saved_data/hub_data_manager_base.hpp"

#include "game/foundation/saved_data/char_data_validator.hpp"

#include <algorithm>
#include <cmath>

namespace lumbrook {
namespace {

using namespace SavedDataHelper;

using SaveDataKeys = HubDataManagerBase::SaveDataKeys;

/// Above this a float no longer counts single units, so a larger stored value can only be damage.
constexpr double MAX_READABLE_ENERGY = 1 << 24;

/// The inventory as the file holds it.
struct StoredCapsules {
    std::vector<InventoryCapsuleData> capsulesData;

    ENGINE_RECORD(capsulesData)
};

float ReadEnergy(const std::string& key) {
    const double energy = GetDouble(key);
    if (energy >= 0 && energy <= MAX_READABLE_ENERGY) {
        return static_cast<float>(energy);
    }
    LogUnreadable(key);
    return 0;
}

} // namespace

void InventoryCapsuleDataContainer::Add(PombleType type, int timer) {
    capsulesData.push_back(std::make_shared<InventoryCapsuleData>(InventoryCapsuleData{type, timer}));
}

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
    capsulesData.clear();
    for (const auto& [type, timer] : stored.capsulesData) {
        Add(type, timer);
    }
    return fits;
}

std::vector<std::reference_wrapper<const IFoodData>> FoodDataContainer::GetItems() const {
    std::vector<std::reference_wrapper<const IFoodData>> items;
    for (const FoodData& food : foodData) {
        if (food.TotalAmount() >= 1) {
            items.emplace_back(food);
        }
    }
    return items;
}

void FoodDataContainer::UpdateFoodAmount(FoodTypes food, int amount) {
    std::erase_if(foodData, [](const FoodData& entry) { return entry.TotalAmount() < 1; });
    const auto entry = std::ranges::find(foodData, food, &FoodData::type);
    if (entry != foodData.end()) {
        if (entry->TotalAmount() + amount <= 0) {
            foodData.erase(entry);
        } else {
            entry->UpdateAmount(amount);
        }
    } else if (amount > 0) {
        foodData.emplace_back(food, amount);
    }
}

HubDataManagerBase::HubDataManagerBase(HubAreaType area) : DataManagerBase(area) {
    LoadInventory();
    _energy = ReadEnergy(GetSaveKey(SaveDataKeys::Energy));
    _toys = GetList<ToyType>(GetSaveKey(SaveDataKeys::Toys));
    _isCoinsShopEnabled = GetBool(GetSaveKey(SaveDataKeys::CoinsShopEnabled));
    _foodDataContainer = GetFromJson<FoodDataContainer>(GetSaveKey(SaveDataKeys::Foods));
    std::erase_if(_foodDataContainer.foodData, [](const FoodData& food) {
        return CharDataValidator::PlausibleCount(food.amount) == 0 || !CharDataValidator::IsKnown(food.type);
    });
    _clawMinigameRefills = GetInt(GetSaveKey(SaveDataKeys::MinigameRefills));
    _hasEnoughMaterials = GetBool(GetSaveKey(SaveDataKeys::HasEnoughMaterials));
}

void HubDataManagerBase::LoadInventory() {
    const std::string key = GetSaveKey(SaveDataKeys::InventoryCapsules);
    const bool isConverted = GetBool(GetSaveKey(SaveDataKeys::IsPomblesDataConverted));
    const bool isValidated = GetBool(GetSaveKey(SaveDataKeys::IsHubDataValidated_V1));

    std::vector<InventoryCapsuleData> stored;
    if (isConverted) {
        stored = GetFromJson<StoredCapsules>(key).capsulesData;
    } else {
        // Early versions kept a bare list of kinds.
        for (const PombleType type : GetList<PombleType>(key)) {
            stored.push_back({.type = type});
        }
    }
    for (const auto& [type, timer] : stored) {
        const PombleType kind = isValidated ? type : CharDataValidator::GetFixedType(type);
        if (CharDataValidator::LivesIn(HubType(), kind)) {
            AddCapsuleToInventoryAndDontSave(kind, timer);
        }
    }

    if (!isConverted || !isValidated) {
        SaveInventoryCapsules();
        SetBool(GetSaveKey(SaveDataKeys::IsPomblesDataConverted), true);
        SetBool(GetSaveKey(SaveDataKeys::IsHubDataValidated_V1), true);
    }
}

void HubDataManagerBase::SetHasEnoughMaterials(bool value) {
    _hasEnoughMaterials = value;
    SetBool(GetSaveKey(SaveDataKeys::HasEnoughMaterials), value);
}

void HubDataManagerBase::SetCoinsShopEnabled(bool value) {
    _isCoinsShopEnabled = value;
    SetBool(GetSaveKey(SaveDataKeys::CoinsShopEnabled), value);
}

void HubDataManagerBase::SetClawMinigameRefills(int count) {
    _clawMinigameRefills = count;
    SetInt(GetSaveKey(SaveDataKeys::MinigameRefills), count);
}

bool HubDataManagerBase::IsToyUnlocked(ToyType toy) const {
    return std::ranges::find(_toys, toy) != _toys.end();
}

void HubDataManagerBase::UnlockToy(ToyType toy) {
    if (!IsToyUnlocked(toy)) {
        _toys.push_back(toy);
    }
    SetAsLibraryJson(GetSaveKey(SaveDataKeys::Toys), _toys);
}

int HubDataManagerBase::AccumulatedEnergy() const {
    return static_cast<int>(std::floor(_energy));
}

float HubDataManagerBase::AccumulatedEnergyProgress() const {
    return _energy - std::floor(_energy);
}

void HubDataManagerBase::SetEnergy(float energy) {
    _energy = std::max(0.0f, energy);
    SetDouble(GetSaveKey(SaveDataKeys::Energy), _energy);
}

void HubDataManagerBase::AddCapsuleToInventory(PombleType type, int timer) {
    AddCapsuleToInventoryAndDontSave(type, timer);
    SaveInventoryCapsules();
}

void HubDataManagerBase::AddCapsuleToInventoryAndDontSave(PombleType type, int timer) {
    _capsuleDataContainer.Add(type, timer);
}

void HubDataManagerBase::RemoveCapsulesFromInventory(std::span<const InventoryCapsule> capsules) {
    for (const InventoryCapsule& capsule : capsules) {
        _capsuleDataContainer.Remove(capsule);
    }
    SaveInventoryCapsules();
}

void HubDataManagerBase::SaveInventoryCapsules() const {
    SetAsJson(GetSaveKey(SaveDataKeys::InventoryCapsules), _capsuleDataContainer);
}

void HubDataManagerBase::UpdateFoodAmount(FoodTypes food, int change) {
    _foodDataContainer.UpdateFoodAmount(food, change);
    SetAsJson(GetSaveKey(SaveDataKeys::Foods), _foodDataContainer);
}

} // namespace lumbrook
