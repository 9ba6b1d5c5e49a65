#pragma once

#include "game/hub/world/occupancy/i_hub_objects_manager.hpp"
#include "game/hub/world/occupancy/occupiable_objects_manager.hpp"

#include <span>

namespace lumbrook {
class CharactersData;
class HubAreaEffectManager;
} // namespace lumbrook

namespace lumbrook::hub {

class BarsManager;
class FeedingStation;
class HouseController;
class SkipTimePopup;
class TutorialsManager;
class VendingMachineController;
struct FoodItemsData;
struct HatchTimesData;

/// Owns the house, the feeding station, the vending machine, and every occupiable object that is not a toy.
class HubObjectsManager final
    : public OccupiableObjectsManager<OccupiableObjectType, OccupiableObject, OccupiableObjectData>,
      public IHubObjectsManager {
public:
    struct Definition {
        HouseController& house;
        FeedingStation& feedingStation;
        VendingMachineController& vendingMachine;
        std::vector<OccupiableObjectData> occupiableObjectsData;
        /// Those besides the station's seats.
        std::vector<OccupiableObject*> occupiableObjects{};
    };

    explicit HubObjectsManager(const Definition& definition);

    void Init(IGridSystem& gridSystem, const CharactersData& charactersData, const FoodItemsData& foodItemsData,
              HubAreaEffectManager& fxManager, BarsManager& barsManager,
              const EnergyAccumulationDataHolder& energyAccumulationData, const HubSoundsPackData& soundsPack,
              const CharacterSoundsPackData& characterSoundsPack, TutorialsManager& tutorialsManager,
              const HatchTimesData& hatchTimesData, const SkipTimePopup* skipTimePopup);
    void InitializeWorldObjects();
    void OnEnableManual(InputManager& inputManager) override;
    void OnDisableManual(InputManager& inputManager) override;

    HouseController& House() const { return _house; }
    hub::FeedingStation& FeedingStation() const { return _feedingStation; }
    engine::Vec3 GetFeedingStationPosition() const;

    using IHubObjectsManager::TryGetOccupiableObjectOfType;
    void BeginWorldObjectInteraction(CharControllerBase& character, OccupiableObject& object) override;
    bool EndWorldObjectInteraction(CharControllerBase& character, bool immediately) override;
    bool EndWorldObjectInteraction(CharControllerBase& character) {
        return EndWorldObjectInteraction(character, false);
    }
    /// Seats the first of the characters, as far as there are seats and enough food.
    void TryFillFeedingStation(std::span<CharControllerBase* const> characters);
    /// The machine first appears here, once the area's coin shop is open.
    void UpdateVendingMachineState(bool isInteractable, bool isActive);

private:
    void TryInitializeVendingMachine();
    std::span<OccupiableObject* const> WorldObjects() const override { return OccupiableObjects(); }
    void PlayTapSound(const TouchableObjectBase& object, engine::Vec3 fingerPosition) const;

    HouseController& _house;
    hub::FeedingStation& _feedingStation;
    VendingMachineController& _vendingMachine;
    HubAreaEffectManager* fxManager = nullptr;
    /// Owns the subscriptions of one period of being enabled.
    engine::Lifetime _wiring;
};

} // namespace lumbrook::hub
