/*
 * Brings a hub area up, steps it and takes it down. `OnCreate` makes the objects that the root
 * owns and then initialises the scene's managers with references to one another; `OnFirstRun`
 * fills the world and opens the input. `OnActivate` connects the events to their handlers and
 * `OnDeactivate` cuts them again. Leaving the area runs through the scene loader's two events, the
 * first of which turns off input and the second the root itself.
 */
#include "game/hub/world/root/hub_manager_base.hpp"

#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/characters_layout.hpp"
#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/tutorials/i_tutorial_factory.hpp"
#include "game/hub/ui/tutorials/tutorials_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/decorations/room_decorations_manager.hpp"
#include "game/hub/world/food/feeding_station.hpp"
#include "game/hub/world/grid/grid_system.hpp"
#include "game/hub/world/house/house_controller.hpp"
#include "game/hub/world/input/handlers/touchable_capsule_spot_handler.hpp"
#include "game/hub/world/input/handlers/touchable_char_handler.hpp"
#include "game/hub/world/input/handlers/touchable_gift_box_handler.hpp"
#include "game/hub/world/input/handlers/touchable_house_handler.hpp"
#include "game/hub/world/input/handlers/touchable_vending_machine_handler.hpp"
#include "game/hub/world/root/area_balance.hpp"
#include "game/hub/world/stage/camera_move.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Both delays count from the first run, so after a claw game the station is filled 0.3 seconds
// before the gifts are tried.
constexpr Seconds FEEDING_DELAY = 0.2F;
constexpr Seconds GIFT_DELAY = 0.5F;

} // namespace

// The balance and food references point into content that `BalanceOf` and `FoodCatalogue` keep for
// the whole process, so it is not copied and it outlives the root. `_scene` is a copy of the
// definition, but the managers in it are references that the scene must keep alive.
HubManagerBase::HubManagerBase(const Definition& definition)
    : _scene(definition), matchScheme(MatchSchemeOf(definition.areaType)),
      defaultCharactersData(CharactersData::Of(definition.areaType)),
      defaultEnergyAccumulationData(BalanceOf(definition.areaType).energy.standard),
      balanceTestEnergyAccumulationData(BalanceOf(definition.areaType).energy.variants),
      defaultHatchTimesData(BalanceOf(definition.areaType).hatchTimes.standard),
      balanceTestHatchTimesData(BalanceOf(definition.areaType).hatchTimes.variants),
      availableFoods(BalanceOf(definition.areaType).availableFoods), foodItemsData(FoodCatalogue()),
      talkBubbleAreaData(TopicsOf(definition.areaType)), soundsPack(HubSoundsPackData::Get()),
      characterSoundsPack(CharacterSoundsPackData::Get()),
      soundtrackData(HubSoundtrack(EnumConverter::SceneFromHub(definition.areaType))) {}

// Defaulted here because the `unique_ptr` can delete the `TutorialsManager` only where that type
// is complete.
HubManagerBase::~HubManagerBase() = default;

// This and the two methods below choose at each call, so callers should ask again instead of
// reading the `default...` members, which ignore the test.
const CharactersData& HubManagerBase::ActiveCharactersData() const {
    return AbTestingManager::GetBalanceTestDataVariant(defaultCharactersData, balanceTestCharactersData);
}

const EnergyAccumulationDataHolder& HubManagerBase::ActiveEnergyAccumulationData() const {
    return AbTestingManager::GetBalanceTestDataVariant(defaultEnergyAccumulationData,
                                                       balanceTestEnergyAccumulationData);
}

const HatchTimesData& HubManagerBase::ActiveHatchTimeData() const {
    return AbTestingManager::GetBalanceTestDataVariant(defaultHatchTimesData, balanceTestHatchTimesData);
}

void HubManagerBase::OnCreate() {
    // From here on the current-area managers of the saved data are this area's.
    PlayerData().SetCurrentArea(_scene.areaType);
    _sceneLoader.emplace(EnumConverter::SceneFromHub(_scene.areaType));
    // `InitManagers` dereferences both this and the mediator, and the home area's
    // `TutorialFactory` the mediator too, so both are made before those calls.
    _mergeProgressData.emplace(ActiveCharactersData().CharacterTypes(), _scene.areaType);
    OccupiableObjectsMediator(
        std::make_unique<hub::OccupiableObjectsMediator>(_scene.toysManager, _scene.hubObjectsManager));
    // `TutorialFactory` is pure virtual, so the constructor could not call it: the derived part
    // would not exist yet. The factory is a temporary that dies at the end of this statement, so
    // it can serve only while the `TutorialsManager` is being constructed.
    _tutorialsManager = std::make_unique<TutorialsManager>(*TutorialFactory());
    InitManagers();
}

// Hands each manager the others it works with. It runs once the tutorials manager exists, since
// the toys and the hub objects receive a reference to it.
void HubManagerBase::InitManagers() {
    const EnergyAccumulationDataHolder& energy = ActiveEnergyAccumulationData();
    UIManager& ui = _scene.uiManager;

    _scene.gridSystem.Init(_scene.gameCamera.Camera());
    _scene.inputManager.Init();
    // Takes the address of the claw button's rectangle before `ui.Init` has run, so the button
    // must already be there and must stay in place afterwards.
    _scene.fxManager.Init(_scene.gameCamera.Camera(), &ui.ButtonsManager().ClawButton().Rect());
    ui.Init(_scene.fxManager, _scene.gameCamera, _scene.sequencesManager, energy.MaxEnergyAccumulationInHub());
    _scene.pomblesManager.Init({_scene.gameCamera, _scene.gridSystem, ActiveCharactersData(), matchScheme,
                                *_mergeProgressData, _scene.fxManager, energy, *OccupiableObjectsMediator(), soundsPack,
                                _scene.sequencesManager, talkBubbleAreaData});
    _scene.toysManager.Init(_scene.gridSystem, _scene.fxManager, energy, ui.BarsManager(), *_tutorialsManager,
                            _scene.worldFade, soundsPack, _scene.hint, _scene.pomblesManager);
    _scene.hubObjectsManager.Init(_scene.gridSystem, ActiveCharactersData(), foodItemsData, _scene.fxManager,
                                  ui.BarsManager(), energy, soundsPack, characterSoundsPack, *_tutorialsManager,
                                  ActiveHatchTimeData(), ui.PopupsManager().GetSkipTimePopup());
    _scene.decorationsManager.Init(*_mergeProgressData, _scene.fxManager, soundsPack);
    _scene.sequencesManager.Init(_scene.pomblesManager, _scene.decorationsManager, House(), _scene.fxManager,
                                 ui.BarsManager(), _scene.gameCamera, _scene.worldFade, foodItemsData, soundtrackData,
                                 CameraStartingPosition());
}

// Fills the area in order of need: world objects, toys, characters, decorations. The request to
// hide the loading screen comes near the end, once these are in place.
void HubManagerBase::OnFirstRun() {
    _scene.hubObjectsManager.InitializeWorldObjects();
    // A first visit's tutorial unlocks the starter toy, so it comes before the toys.
    _tutorialsManager->OnStart();
    _scene.toysManager.InitializeToys();
    _scene.pomblesManager.SpawnPombles();
    _scene.decorationsManager.SpawnDecorations(true);
    EnableInput();
    _scene.uiManager.LateInit(ActiveCharactersData(), foodItemsData, availableFoods, *_mergeProgressData,
                              _scene.toysManager.OccupiableObjectsData(), characterSoundsPack);
    // Takes its candidates from the spawned characters and seats them on the toys, so it has to
    // follow both steps above.
    TryFillToys();

    TempDataManager& run = TempDataManager::Instance();
    // The flag is cleared at the end of this method, so one return from the claw game fills the
    // station once.
    if (run.ReturnedFromClawGame) {
        StartRoutine(FillFeedingStationSoon());
    }
    // Tried on each first run, not just after a claw game, so gifts left over from an earlier
    // visit get their turn too.
    StartRoutine(DeliverGiftsSoon());
    run.UsedEnergyInClaw = 0;

    SoundManager::Instance()->FadeInSfx();
    PlayBackgroundTracks(soundtrackData);
    TransitionController::Instance().TryHideLoadingScreen();
    run.ReturnedFromClawGame = false;
}

// Seats the best chargers on the toys, one for each missing unit of energy. It does nothing when a
// capsule waits, a merge is possible or all adults are unlocked.
void HubManagerBase::TryFillToys() {
    const EnergyAccumulationDataHolder& energy = ActiveEnergyAccumulationData();
    const PomblesManager& pombles = _scene.pomblesManager;
    // With a maximum of 10 and 7.4 stored, 2.6 are missing, which rounds to 3 characters. With 9.7
    // stored, 0.3 rounds to 0 and nobody is sent.
    const int missing =
        RoundToInt(energy.MaxEnergyAccumulationInHub() - static_cast<float>(lumbrook::HubData().AccumulatedEnergy()));
    // Only for a player with nothing else to do.
    if (missing <= 0 || House().IsAnyCapsuleSpotOccupied() || pombles.IsAllAdultsUnlocked() ||
        pombles.HasAnyMergableChars()) {
        return;
    }
    // A copy, so that sorting and cutting it leave the manager's own list alone.
    PombleList chargers = pombles.Pombles();
    // Puts the highest charge rate first, so that the cut below drops the weakest. Characters with
    // equal rates keep their order.
    std::ranges::stable_sort(chargers, std::greater(), [&energy](const CharControllerBase* character) {
        return energy.ChargeRatesByPombles().at(character->PombleType());
    });
    // The minimum keeps `resize` from growing the list with null pointers: with 2 characters and 3
    // missing units, it stays at 2.
    chargers.resize(std::min(chargers.size(), static_cast<std::size_t>(missing)));
    _scene.toysManager.TryFillToysWithChars(chargers);
}

Routine HubManagerBase::FillFeedingStationSoon() {
    co_await WaitSeconds(FEEDING_DELAY);
    // Read after the wait, so that characters who were seated or became busy in the meantime are
    // left out.
    PombleList hungry = _scene.pomblesManager.Pombles();
    std::erase_if(hungry, std::not_fn(&CharControllerBase::IsCharacterIsFree));
    _scene.hubObjectsManager.TryFillFeedingStation(hungry);
}

Routine HubManagerBase::DeliverGiftsSoon() {
    co_await WaitSeconds(GIFT_DELAY);
    TryPlayClawGiftSequence(RewardContainerType::ClawGift);
}

// Input goes first, so that the managers stepped after it work with this frame's touches. A
// tutorial can hold back the toys and the characters separately, while the house, the effects and
// the interface step in every frame.
void HubManagerBase::OnUpdate() {
    _scene.inputManager.UpdateManually();
    if (_tutorialsManager->CanUpdateSystem(TutorialSystemInterrupts::Toys)) {
        _scene.toysManager.UpdateManually();
    }
    if (_tutorialsManager->CanUpdateSystem(TutorialSystemInterrupts::Characters)) {
        _scene.pomblesManager.UpdateManually();
    }
    House().UpdateManually();
    _scene.fxManager.UpdateManually();
    _scene.uiManager.UpdateManually(_scene.pomblesManager.IsAllAdultsUnlocked(), _tutorialsManager->IsTutorialActive());
}

// `bind_front` fixes the object, so the method must accept just what the event passes. The body
// stands in this source file, so a call in another one would have no definition to instantiate.
template <class Event, class Method>
void HubManagerBase::Wire(Event& event, Method method) {
    event.Subscribe(_wiring, std::bind_front(method, this));
}

// Each activation must be matched by `OnDeactivate`, which clears `_wiring`; nothing here clears
// it first, so two activations in a row would run each handler twice.
void HubManagerBase::OnActivate() {
    _scene.pomblesManager.OnEnableManual(_scene.inputManager.CharDragModule());
    _scene.toysManager.OnEnableManual(_scene.inputManager);
    _scene.hubObjectsManager.OnEnableManual(_scene.inputManager);
    WireBattery();
    WireInterface();
    _scene.inputManager.OnEnableManual();
    WireWorld();
    // These stay wired while the root is inactive; renewing keeps a second activation from doubling them.
    _loaderWiring.Renew();
    _sceneLoader->LoadingScreenActivated.Subscribe(_loaderWiring, std::bind_front(&HubManagerBase::DisableInput, this));
    _sceneLoader->LoadingScreenShown.Subscribe(_loaderWiring, std::bind_front(&HubManagerBase::DisableRoot, this));
}

// Characters and hub objects merely refresh the battery's display. Updates from the toys take the
// longer way through `UpdateBatteryStatus`, which can also put away the hint that points at a toy.
void HubManagerBase::WireBattery() {
    const auto charge = [this](float energy) { _scene.uiManager.UpdateBattery(energy); };
    _scene.pomblesManager.EnergyUpdateHandler().BatteryStatusUpdated.Subscribe(_wiring, charge);
    _scene.hubObjectsManager.EnergyUpdateHandler().BatteryStatusUpdated.Subscribe(_wiring, charge);
    Wire(_scene.toysManager.EnergyUpdateHandler().BatteryStatusUpdated, &HubManagerBase::UpdateBatteryStatus);
}

void HubManagerBase::WireInterface() {
    UIManager& ui = _scene.uiManager;
    Wire(ui.ClawButtonClicked, &HubManagerBase::ProcessClawButtonClickActions);
    Wire(ui.ShopCloseButtonClicked, &HubManagerBase::TryPlayShopBagSequence);
    Wire(ui.MapButtonClicked, &HubManagerBase::LoadMap);
    Wire(ui.InventoryItemPressed, &HubManagerBase::TryShowFeedingStationHint);
    Wire(ui.MaterialAdPopupRewardObtained, &HubManagerBase::TryPlayClawGiftSequence);
    Wire(ui.SkipTimePopupRewardObtained, &HubManagerBase::OnCapsuleTimeSkipped);
    ui.ShopButtonClicked.Subscribe(_wiring, [this] { _tutorialsManager->OnShopOpened(); });
    Wire(ui.PopupClosedByUser, &HubManagerBase::PopupClosedByUser);
    // The event asks a question through its reference argument. The handler overwrites the value,
    // so the bar is permitted just while a gift box or a capsule spot can be bought.
    ui.BarsManager().PermanentBarVisibilityChanging.Subscribe(
        _wiring, [this](bool& isPermitted) { isPermitted = IsAnythingAffordable(); });
}

void HubManagerBase::WireWorld() {
    const InputManager& input = _scene.inputManager;
    Wire(input.CharDragModule().CharDraggedOnChar, &HubManagerBase::HandleInteractionBetweenPombles);
    // Dragging a character to the house opens the inventory just as a touch on the building does.
    Wire(input.CharDragModule().HouseInteractionBegun, &HubManagerBase::TryOpenInventory);
    Wire(input.CharHandler().CapsuleTouchStarted, &HubManagerBase::TryHatchCapsule);
    Wire(input.GiftBoxHandler().GiftTouchEnded, &HubManagerBase::TryOpenGiftbox);
    Wire(input.HouseHandler().HouseBuildingTouchEnded, &HubManagerBase::TryOpenInventory);
    Wire(input.VendingMachineHandler().VendingMachineTouchEnded, &HubManagerBase::TryOpenShop);
    Wire(input.CapsuleSpotHandler().CapsuleSpotTouchEnded, &HubManagerBase::TryUnlockCapsuleSpot);

    SequenceManager& sequences = _scene.sequencesManager;
    Wire(sequences.CelebrationSequenceStarted, &HubManagerBase::StartPomblesCelebrationInArea);
    Wire(sequences.CelebrationSequenceEnded, &HubManagerBase::EndPomblesCelebrationInArea);
    // Turns input off as the claw rewards begin to appear; `OnClawGiftsSequenceComplete` turns it
    // on again.
    Wire(sequences.ClawRewardSpawnStarting, &HubManagerBase::DisableInput);
}

void HubManagerBase::OnDeactivate() {
    _scene.pomblesManager.OnDisableManual(_scene.inputManager.CharDragModule());
    _scene.toysManager.OnDisableManual(_scene.inputManager);
    _scene.hubObjectsManager.OnDisableManual(_scene.inputManager);
    _scene.inputManager.OnDisableManual();
    // Drops the handlers of this active period, so that the next `OnActivate` starts from none.
    // The loader's subscriptions stay, because leaving the scene must still reach the root.
    _wiring.Renew();
}

void HubManagerBase::DisableInput() {
    _scene.inputManager.ToggleInput(false);
}

void HubManagerBase::EnableInput() {
    _scene.inputManager.ToggleInput(true);
}

// Stopping the routines keeps a feeding or gift delivery that is still waiting from starting after
// the loading screen has covered the area.
void HubManagerBase::DisableRoot() {
    StopAllRoutines();
    SetEnabled(false);
    _tutorialsManager->OnGameExit();
}

void HubManagerBase::LoadMap() {
    _sceneLoader->LoadScene(Scene::Map, true);
    _tutorialsManager->OnStartedLoadingMap();
}

} // namespace lumbrook::hub
