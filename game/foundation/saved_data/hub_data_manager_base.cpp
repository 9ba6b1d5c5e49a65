#include "game/foundation/saved_data/hub_data_manager_base.hpp"

#include "game/foundation/saved_data/char_data_validator.hpp"

#include <algorithm>
#include <cmath>

namespace lumbrook {
namespace {

using namespace SavedDataHelper;

ENGINE_ENUM(SaveDataKeys, InventoryCapsules, Energy, Toys, CoinsShopEnabled, MergeProgress, Foods, MinigameRefills,
            HasEnoughMaterials, IsPomblesDataConverted, IsHubDataValidated_V1);

/// Above this a float no longer counts single units, so a larger stored value can only be damage.
constexpr double MAX_READABLE_ENERGY = 1 << 24;

struct InventoryCapsuleDataContainer {
    std::vector<InventoryCapsuleData> capsulesData;

    ENGINE_RECORD(capsulesData)
};

struct FoodDataContainer {
    std::vector<FoodData> foodData;

    ENGINE_RECORD(foodData)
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

HubDataManagerBase::HubDataManagerBase(HubAreaType area) : DataManagerBase(area) {
    LoadInventory();
    _energy = ReadEnergy(GetSaveKey(SaveDataKeys::Energy));
    _toys = GetList<ToyType>(GetSaveKey(SaveDataKeys::Toys));
    _isCoinsShopEnabled = GetBool(GetSaveKey(SaveDataKeys::CoinsShopEnabled));
    _foods = GetFromJson<FoodDataContainer>(GetSaveKey(SaveDataKeys::Foods)).foodData;
    std::erase_if(_foods, [](const FoodData& food) {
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
        stored = GetFromJson<InventoryCapsuleDataContainer>(key).capsulesData;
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
    _capsules.push_back(std::make_shared<InventoryCapsuleData>(InventoryCapsuleData{type, timer}));
}

void HubDataManagerBase::RemoveCapsulesFromInventory(std::span<const InventoryCapsule> capsules) {
    for (const InventoryCapsule& capsule : capsules) {
        std::erase(_capsules, capsule);
    }
    SaveInventoryCapsules();
}

void HubDataManagerBase::SaveInventoryCapsules() const {
    InventoryCapsuleDataContainer container;
    for (const InventoryCapsule& capsule : _capsules) {
        container.capsulesData.push_back(*capsule);
    }
    SetAsJson(GetSaveKey(SaveDataKeys::InventoryCapsules), container);
}

void HubDataManagerBase::UpdateFoodAmount(FoodTypes food, int change) {
    const auto entry = std::ranges::find(_foods, food, &FoodData::type);
    if (entry == _foods.end()) {
        if (change > 0) {
            _foods.push_back({food, change});
        }
    } else if (entry->amount += change; entry->amount <= 0) {
        _foods.erase(entry);
    }
    SetAsJson(GetSaveKey(SaveDataKeys::Foods), FoodDataContainer{_foods});
}

} // namespace lumbrook
