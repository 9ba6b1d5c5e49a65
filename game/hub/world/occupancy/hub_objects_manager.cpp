#include "game/hub/world/occupancy/hub_objects_manager.hpp"

#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/food/feeding_station.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/house/house_controller.hpp"
#include "game/hub/world/input/handlers/touchable_feeding_station_handler.hpp"
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"
#include "game/hub/world/props/vending_machine_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

void PlayTapSound(const TouchableObjectBase& object, Vec3 /*fingerPosition*/) {
    PlaySound(HubSound::Tap, object.GetCenterPosition());
}

} // namespace

HubObjectsManager::HubObjectsManager(const Definition& definition)
    : OccupiableObjectsManager(definition.occupiableObjectsData, definition.occupiableObjects),
      _house(definition.house), _feedingStation(definition.feedingStation), _vendingMachine(definition.vendingMachine) {
}

void HubObjectsManager::Init(IGridSystem& gridSystem, const FoodItemsData& foodItemsData,
                             const EnergyAccumulationDataHolder& energyAccumulationData, const HouseServices& services,
                             TutorialsManager* tutorialsManager) {
    OccupiableObjectsManager::Init(gridSystem, energyAccumulationData, HubSoundsPackData::Get());
    _fxManager = &services.fxManager;
    _feedingStation.Init(foodItemsData, services.fxManager, EnergyUpdateHandler(), HubSoundsPackData::Get(),
                         CharacterSoundsPackData::Get(), tutorialsManager);
    _house.Init(services);
}

void HubObjectsManager::InitializeWorldObjects() {
    _house.InitializeCapsuleSpots();
    _occupiableObjects.insert(_occupiableObjects.end(), _feedingStation.Seats().begin(), _feedingStation.Seats().end());
    for (OccupiableObject* object : _occupiableObjects) {
        object->Init();
    }
    HandleNewGridGeneration();
}

void HubObjectsManager::OnEnableManual(InputManager& inputManager) {
    OccupiableObjectsManager::OnEnableManual(inputManager);
    _feedingStation.OnEnableManual(inputManager.FoodDragModule());
    inputManager.OccupiableObjectHandler().OccupiableObjectTouchStarted.Subscribe(_wiring, PlayTapSound);
    inputManager.FeedingStationHandler().FeedingStationTouchStarted.Subscribe(_wiring, PlayTapSound);

    CharDragModule& drags = inputManager.CharDragModule();
    drags.CharDragStarted.Subscribe(_wiring,
                                    [this](CharControllerBase& character) { EndWorldObjectInteraction(character); });
    drags.CharDraggedOnWorldObject.Subscribe(_wiring, [this](CharControllerBase& character, OccupiableObject& object) {
        BeginWorldObjectInteraction(character, object);
    });
    drags.CharDraggedOnFeedingStation.Subscribe(
        _wiring, [](CharControllerBase& character, FeedingStationBase& station) { station.OccupyStation(character); });
}

void HubObjectsManager::OnDisableManual(InputManager& inputManager) {
    OccupiableObjectsManager::OnDisableManual(inputManager);
    _feedingStation.OnDisableManual(inputManager.FoodDragModule());
    _wiring.Renew();
}

Vec3 HubObjectsManager::GetFeedingStationPosition() const {
    return _feedingStation.GetNode().Position();
}

void HubObjectsManager::BeginWorldObjectInteraction(CharControllerBase& character, OccupiableObject& object) {
    if (object.IsOccupiable() && !character.IsActionRestricted(ActionRestriction::CanOccupyWorldObject) &&
        !object.WasRecentlyOccupiedByChar(character)) {
        OccupiableObjectsHelper::HandleObjectOccupationByChar(character, object, false);
    }
}

bool HubObjectsManager::EndWorldObjectInteraction(CharControllerBase& character, bool immediately) {
    OccupiableObject* object = GetOccupiedObjectByChar(character);
    if (object) {
        OccupiableObjectsHelper::HandleObjectUnoccupationByChar(character, *object, immediately);
    }
    return object != nullptr;
}

void HubObjectsManager::TryFillFeedingStation(std::span<CharControllerBase* const> characters) {
    for (SeatSpot* seat : _feedingStation.Seats()) {
        if (characters.empty()) {
            return;
        }
        if (std::ssize(characters) >= seat->EntriesCount() && seat->IsAutoOccupancyEnabled()) {
            BeginWorldObjectInteraction(*characters.front(), *seat);
            characters = characters.subspan(1);
        }
    }
}

void HubObjectsManager::UpdateVendingMachineState(bool isInteractable, bool isActive) {
    if (isInteractable || isActive) {
        TryInitializeVendingMachine();
    }
    _vendingMachine.ToggleInteractableCollider(isInteractable);
    _vendingMachine.ToggleActiveIdleAnimation(isActive);
}

void HubObjectsManager::TryInitializeVendingMachine() {
    if (!_vendingMachine.GetNode().IsActiveSelf() && lumbrook::HubData().IsCoinsShopEnabled()) {
        _vendingMachine.Init(*_fxManager);
    }
}

} // namespace lumbrook::hub
