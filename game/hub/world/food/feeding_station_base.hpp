#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

#include <deque>

namespace engine {
class Camera;
class Sprite;
} // namespace engine

namespace lumbrook {
class HubAreaEffectManager;
}

namespace lumbrook::hub {

class CharControllerBase;
class EnergyUpdateHandler;
class FoodDragModule;
class FoodItem;
class SeatSpot;
class TutorialsManager;
struct FoodItemsData;

/// The counter on which the area's food inventory is laid out, and the seats before it. Each food on the counter or in
/// the queue behind it stands for one unit of the saved inventory.
class FeedingStationBase : public InteractableWorldObject {
public:
    struct Definition {
        WorldObjectDefinition object;
        const engine::Camera& gameCamera;
        std::vector<FoodItem*> foodItems;
        std::vector<SeatSpot*> seats;
    };

    explicit FeedingStationBase(const Definition& definition);

    /// `tutorialsManager` hears of every food that a seated character eats; none where there are no tutorials.
    virtual void Init(const FoodItemsData& foodItemsData, HubAreaEffectManager& fxManager,
                      EnergyUpdateHandler& energyHandler, const HubSoundsPackData& hubSounds,
                      const CharacterSoundsPackData& characterSounds, TutorialsManager* tutorialsManager);
    void OnEnableManual(FoodDragModule& foodDragModule);
    void OnDisableManual(FoodDragModule& foodDragModule);

    /// Lays the inventory out anew, in a shuffled order.
    void UpdateFoodItems();
    /// Seats a character that was dropped on the station, or feeds it where it stands when no seat is free.
    void OccupyStation(CharControllerBase& character);
    bool CanManuallyOccupyAnySeat() const;
    /// Characters help themselves only when there is plenty.
    bool CanAutoOccupyAnySeat() const;
    void ShowStationHint();

    const std::vector<SeatSpot*>& Seats() const { return _seats; }
    const std::vector<FoodItem*>& FoodItems() const { return _foodItems; }
    float ScaleOnTouch() const override { return 1.15F; }

protected:
    /// The food on the counter or the seats' occupants have changed.
    virtual void UpdateState() = 0;
    void OnScaleDownAnimationComplete() override;
    int ShownFoodCount() const;

private:
    FoodItem* FirstReadyItem() const;
    /// The inventory, one entry for each unit, in a shuffled order.
    void FillAvailableFoodTypes();
    /// The first foods of the queue go to the places in order; the other places stay empty.
    void InitializeFoodItems();
    void TryReinitializeFoodItem(FoodItem& item);
    engine::Sprite SpriteOf(FoodTypes food) const;
    void Consume(FoodItem& item, const CharControllerBase& eater);
    void SpawnEnergyTrail(FoodTypes food, engine::Vec3 start);
    void HandleOccupiedSeat(CharControllerBase& character);
    void HandleUnoccupiedSeat();
    void OnFoodDragStart(FoodItem& item);
    void OnFoodDrag(FoodItem& item, engine::Vec2 screenPosition);
    static void OnFoodDragStop(FoodItem& item);
    static void OnFoodOverlapWithCharStart(FoodItem& item, CharControllerBase& character);
    static void OnFoodOverlapWithCharEnd(FoodItem& item, CharControllerBase& character);
    void OnFoodEndDragOnChar(FoodItem& item, CharControllerBase& character);

    const engine::Camera& _gameCamera;
    std::vector<FoodItem*> _foodItems;
    std::vector<SeatSpot*> _seats;
    const HubSoundsPackData* _hubSounds = nullptr;
    const FoodItemsData* _foodItemsData = nullptr;
    TutorialsManager* _tutorialsManager = nullptr;
    HubAreaEffectManager* _fxManager = nullptr;
    EnergyUpdateHandler* _energyUpdateHandler = nullptr;
    std::deque<FoodTypes> _availableFoodTypes;
    engine::Lifetime _wiring;
};

} // namespace lumbrook::hub
