#pragma once

#include "game/foundation/saved_data/data_manager_base.hpp"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace lumbrook {

/// A capsule that waits in the inventory for a free spot.
class InventoryCapsuleData {
public:
    InventoryCapsuleData() = default;
    InventoryCapsuleData(PombleType kind, int seconds) : type(kind), timer(seconds) {}

    PombleType Type() const { return type; }
    /// The length of its hatch timer in seconds.
    int Timer() const { return timer; }
    void SetPombleType(PombleType kind) { type = kind; }

    ENGINE_RECORD(type, timer)

private:
    PombleType type = PombleType::PinkyHeart;
    int timer = 0;
};

/// Two capsules with equal contents are still two capsules, so they are told apart by this handle.
using InventoryCapsule = std::shared_ptr<const InventoryCapsuleData>;

/// The capsules of an area's inventory, in the order they came.
struct InventoryCapsuleDataContainer {
    std::vector<InventoryCapsule> capsulesData;

    void Add(PombleType type, int timer);
    /// That very record; one equal to it in contents stays.
    void Remove(const InventoryCapsule& capsule);

    engine::Json ToJson() const;
    bool FromJson(const engine::Json& json);
};

/// How much of one food there is.
class IFoodData {
public:
    virtual FoodTypes FoodType() const = 0;
    virtual int TotalAmount() const = 0;

protected:
    ~IFoodData() = default;
};

struct FoodData final : IFoodData {
    FoodData() = default;
    FoodData(FoodTypes food, int count) : type(food), amount(count) {}

    FoodTypes FoodType() const override { return type; }
    int TotalAmount() const override { return amount; }
    /// By a signed change.
    void UpdateAmount(int change) { amount += change; }

    FoodTypes type = FoodTypes::Strawberry;
    int amount = 0;

    ENGINE_RECORD(type, amount)
};

/// The food of an area's inventory, one entry per food.
struct FoodDataContainer {
    std::vector<FoodData> foodData;

    /// The entries with at least 1.
    std::vector<std::reference_wrapper<const IFoodData>> GetItems() const;
    /// By a signed change; an entry that comes to 0 or less goes, and only a gain makes a new one.
    void UpdateFoodAmount(FoodTypes food, int amount);

    ENGINE_RECORD(foodData)
};

/// The saved state of one area's hub: energy, inventory, toys and switches.
class HubDataManagerBase : public DataManagerBase {
public:
    /// The area's keys; `MergeProgress` is kept for its number only.
    ENGINE_NESTED_ENUM(SaveDataKeys, InventoryCapsules, Energy, Toys, CoinsShopEnabled, MergeProgress, Foods,
                       MinigameRefills, HasEnoughMaterials, IsPomblesDataConverted, IsHubDataValidated_V1);

    explicit HubDataManagerBase(HubAreaType area);

    bool HasEnoughMaterials() const { return _hasEnoughMaterials; }
    void SetHasEnoughMaterials(bool value);
    bool IsCoinsShopEnabled() const { return _isCoinsShopEnabled; }
    void SetCoinsShopEnabled(bool value);
    int ClawMinigameRefills() const { return _clawMinigameRefills; }
    void SetClawMinigameRefills(int count);

    const std::vector<ToyType>& UnlockedToys() const { return _toys; }
    bool IsToyUnlocked(ToyType toy) const;
    void UnlockToy(ToyType toy);

    bool HasRegularEnergy() const { return AccumulatedEnergy() > 0; }
    /// The whole units of the energy.
    int AccumulatedEnergy() const;
    /// The fraction towards the next unit.
    float AccumulatedEnergyProgress() const;
    void SetEnergy(float energy);

    /// A copy, so the inventory may change while it is walked.
    std::vector<InventoryCapsule> InventoryCapsules() const { return _capsuleDataContainer.capsulesData; }
    void AddCapsuleToInventory(PombleType type, int timer);
    void AddCapsuleToInventoryAndDontSave(PombleType type, int timer);
    void RemoveCapsulesFromInventory(std::span<const InventoryCapsule> capsules);
    void SaveInventoryCapsules() const;

    /// One entry per food, each with an amount of at least 1; valid until the food next changes.
    std::vector<std::reference_wrapper<const IFoodData>> GetInventoryFoods() const {
        return _foodDataContainer.GetItems();
    }
    void AddFoodToInventory(FoodTypes food, int amount) { UpdateFoodAmount(food, amount); }
    void RemoveFoodFromInventory(FoodTypes food, int amount) { UpdateFoodAmount(food, -amount); }

private:
    void LoadInventory();
    void UpdateFoodAmount(FoodTypes food, int change);

    bool _isCoinsShopEnabled = false;
    bool _hasEnoughMaterials = false;
    float _energy = 0;
    int _clawMinigameRefills = 0;
    std::vector<ToyType> _toys;
    FoodDataContainer _foodDataContainer;
    InventoryCapsuleDataContainer _capsuleDataContainer;
};

} // namespace lumbrook
