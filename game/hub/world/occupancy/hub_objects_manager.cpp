/*
 * Connects the hub's house, feeding station, vending machine and occupiable objects to input and
 * to the characters. `Init` hands out the shared services, then `InitializeWorldObjects` adds the
 * station's seats to the common list and prepares the objects in it. While enabled, drag events
 * end or begin interactions through the same two methods that other callers use, and the
 * subscriptions last until the manager is disabled.
 */
#include "game/hub/world/occupancy/hub_objects_manager.hpp"

#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/ui/bars/bars_manager.hpp"
#include "game/hub/ui/popups/skip_time_popup.hpp"
#include "game/hub/ui/tutorials/tutorials_manager.hpp"
#include "game/hub/world/food/feeding_station.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/house_controller.hpp"
#include "game/hub/world/input/handlers/touchable_feeding_station_handler.hpp"
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"
#include "game/hub/world/props/vending_machine_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

HubObjectsManager::HubObjectsManager(const Definition& definition)
    : OccupiableObjectsManager(definition.occupiableObjectsData, definition.occupiableObjects),
      _house(definition.house), _feedingStation(definition.feedingStation), _vendingMachine(definition.vendingMachine) {
}

void HubObjectsManager::Init(IGridSystem& gridSystem, const CharactersData& charactersData,
                             const FoodItemsData& foodItemsData, HubAreaEffectManager& fxManager,
                             BarsManager& barsManager, const EnergyAccumulationDataHolder& energyAccumulationData,
                             const HubSoundsPackData& soundsPack, const CharacterSoundsPackData& characterSoundsPack,
                             TutorialsManager& tutorialsManager, const HatchTimesData& hatchTimesData,
                             const SkipTimePopup* skipTimePopup) {
    OccupiableObjectsManager::Init(gridSystem, energyAccumulationData, soundsPack);
    // The parameter hides the member of the same name, hence `this->`. The pointer is needed
    // later, when the vending machine is initialised.
    this->fxManager = &fxManager;
    _feedingStation.Init(foodItemsData, fxManager, EnergyUpdateHandler(), soundsPack, characterSoundsPack,
                         &tutorialsManager);
    _house.Init(charactersData, fxManager, barsManager, soundsPack, &tutorialsManager, hatchTimesData, skipTimePopup);
}

// The sound comes from the middle of the object, wherever on it the finger landed.
void HubObjectsManager::PlayTapSound(const TouchableObjectBase& object, Vec3 /*fingerPosition*/) const {
    PlaySound(HubSound::Tap, SoundsPack(), object.GetCenterPosition());
}

void HubObjectsManager::InitializeWorldObjects() {
    _house.InitializeCapsuleSpots();
    // The seats join the list before the loop, so they are initialised like the other objects.
    // Call this method once only, as a second call would append the seats again.
    _occupiableObjects.insert(_occupiableObjects.end(), _feedingStation.Seats().begin(), _feedingStation.Seats().end());
    for (OccupiableObject* object : _occupiableObjects) {
        object->Init();
    }
    HandleNewGridGeneration();
}

void HubObjectsManager::OnEnableManual(InputManager& inputManager) {
    OccupiableObjectsManager::OnEnableManual(inputManager);
    _feedingStation.OnEnableManual(inputManager.FoodDragModule());
    const auto tap = std::bind_front(&HubObjectsManager::PlayTapSound, this);
    inputManager.OccupiableObjectHandler().OccupiableObjectTouchStarted.Subscribe(_wiring, tap);
    inputManager.FeedingStationHandler().FeedingStationTouchStarted.Subscribe(_wiring, tap);

    CharDragModule& drags = inputManager.CharDragModule();
    // Picking up a character frees the object it sits on; for a character that sits on none, the
    // call does nothing.
    drags.CharDragStarted.Subscribe(_wiring,
                                    [this](CharControllerBase& character) { EndWorldObjectInteraction(character); });
    drags.CharDraggedOnWorldObject.Subscribe(_wiring, [this](CharControllerBase& character, OccupiableObject& object) {
        BeginWorldObjectInteraction(character, object);
    });
    // The station is handed the character directly, without the checks in
    // `BeginWorldObjectInteraction`.
    drags.CharDraggedOnFeedingStation.Subscribe(
        _wiring, [](CharControllerBase& character, FeedingStationBase& station) { station.OccupyStation(character); });
}

void HubObjectsManager::OnDisableManual(InputManager& inputManager) {
    OccupiableObjectsManager::OnDisableManual(inputManager);
    _feedingStation.OnDisableManual(inputManager.FoodDragModule());
    // Ends the subscriptions made in `OnEnableManual`, so that enabling again does not make the
    // handlers run twice.
    _wiring.Renew();
}

Vec3 HubObjectsManager::GetFeedingStationPosition() const {
    return _feedingStation.GetNode().Position();
}

// Does nothing if a condition fails, and the caller is not told. The last condition keeps a
// character from being put straight back on an object it is still leaving.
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
    // Tells whether there was anything to end, not how the ending went.
    return object != nullptr;
}

// Walks seats and characters together. With two characters and three seats that have one entry
// each and allow automatic occupancy, the first two seats are offered one character each, and the
// third pass returns because the span is empty.
void HubObjectsManager::TryFillFeedingStation(std::span<CharControllerBase* const> characters) {
    for (SeatSpot* seat : _feedingStation.Seats()) {
        if (characters.empty()) {
            return;
        }
        if (std::ssize(characters) >= seat->EntriesCount() && seat->IsAutoOccupancyEnabled()) {
            BeginWorldObjectInteraction(*characters.front(), *seat);
            // Shortens only the local view, so the caller's list is unchanged. The character
            // counts as used even if the seat refused it.
            characters = characters.subspan(1);
        }
    }
}

void HubObjectsManager::UpdateVendingMachineState(bool isInteractable, bool isActive) {
    // Initialisation comes before the two switches below, and a call with both flags false never
    // triggers it.
    if (isInteractable || isActive) {
        TryInitializeVendingMachine();
    }
    _vendingMachine.ToggleInteractableCollider(isInteractable);
    _vendingMachine.ToggleActiveIdleAnimation(isActive);
}

void HubObjectsManager::TryInitializeVendingMachine() {
    // The node's own active flag serves as the mark that the machine has not appeared yet. While
    // the shop is closed nothing happens, and a later call tries again.
    if (!_vendingMachine.GetNode().IsActiveSelf() && lumbrook::HubData().IsCoinsShopEnabled()) {
        _vendingMachine.Init(*fxManager);
    }
}

} // namespace lumbrook::hub
