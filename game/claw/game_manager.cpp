/*
 * Sets up the claw scene, runs it frame by frame and takes it down. OnCreate chooses a claw and
 * readies the HUD, OnFirstRun loads the area's tables and builds the level from them, and OnUpdate
 * then moves the claws before whatever follows them. `_currentClaw` is shared by nearly all of
 * this and must not be null once OnCreate is done; `_previousClaw` is updated beside it only while
 * that claw leaves. An exit goes through `_sceneLoader`, whose signals clear the state, store the
 * level and store the winnings.
 */
#include "game/claw/game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/events/event_system.hpp"
#include "game/claw/claws/dynamic_difficulty_manager.hpp"
#include "game/claw/claws/types/basic_claw_controller.hpp"
#include "game/claw/claws/types/big_claws_controller.hpp"
#include "game/claw/claws/types/magnet_controller.hpp"
#include "game/claw/claws/types/shooter_controller.hpp"
#include "game/claw/claws/types/vacuum_controller.hpp"
#include "game/claw/config/claw_resources_loader.hpp"
#include "game/claw/hud/ui_manager.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/claw/machine/background_manager.hpp"
#include "game/claw/machine/background_touch_listener.hpp"
#include "game/claw/machine/camera_controller.hpp"
#include "game/foundation/animation/claw/claw_skin_data.hpp"
#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

// Each component pointer of the definition is dereferenced here, and they are null by default, so
// the caller has to fill in all of them; only the two sound packs have a default.
GameManager::GameManager(Definition definition)
    : _config(std::move(definition.configData)), _camera(*definition.cameraController), _ui(*definition.uiManager),
      _gameMode(definition.gameMode), _basicClaw(*definition.basicClaw), _shooter(*definition.shooter),
      _vacuum(*definition.vacuum), _magnet(*definition.magnet), _bigClaws(*definition.bigClaws),
      _items(*definition.itemsManager), _background(*definition.backgroundController), _effects(*definition.fxManager),
      _soundsPack(*definition.soundsPack), _clawSoundsPack(*definition.clawSoundsPack) {}

void GameManager::OnCreate() {
    const float groundWidth = _background.GroundCollider().Size().x;
    // Read before the step is overwritten, since OnDestroy puts this value back.
    _initialFixedTimeStep = Time::FixedDelta();
    Time::SetFixedDelta(_config.FixedTimeStep());
    if (IsDebug()) {
        HubData().SetEnergy(static_cast<float>(_config.DebugInitialEnergy()));
    }
    // The rail is centred on x = 0. A ground 20 wide gives -8.25 to 8.25, while the camera below
    // gets the full -10 to 10.
    InitClaws(Vec2(BOUNDS_PADDING - groundWidth / 2, groundWidth / 2 - BOUNDS_PADDING));
    // A debug claw has its turns before it is asked in, since a claw without turns is refused. A debug type that no
    // claw has gives the basic claw.
    IClawController& first = IsDebug() ? ClawOfType(_config.DebugInitialClawType()) : _basicClaw;
    if (&first != &_basicClaw) {
        first.SetRemainingTurnsCount(_config.DebugInitialClawTurnsAmount());
    }
    // Entered without energy, no claw would be current, and the first frame would reach for it and crash. The claw is
    // current all the same, out of sight and busy, so that the HUD has a claw to show and the home button leads out.
    if (!TrySetClaw(first, false)) {
        _currentClaw = &first;
        UpdateClawReferences(first);
        first.ToggleItemsCollection(false);
    }
    // Needs a current claw, so it stands after the fallback above.
    _ui.Init(_config, _camera, *_currentClaw);
    _camera.SetBounds(Vec2(-1, 1) * groundWidth / 2.0f);
    _effects.Init(_camera.GameCamera());
    tutorialsManager.emplace(_ui).CheckAndTryExecuteTutorial(ClawTutorials::GrabButtonTutorial);
    DynamicDifficultyManager::IsEnabled = _config.IsDynamicDifficultyEnabled();
}

void GameManager::OnFirstRun() {
    // Comes first, because the skins, the background and the level below are all taken from the
    // tables it fills.
    LoadResources();
    const HubAreaType area = CurrentArea();
    _basicClaw.SetSkin(_basicClawSkinData);
    // The map of spawnable items is built by this call.
    _ui.LateInit(_config, _spawnablesData.SpawnableItems(),
                 SavedDataManager::Instance().IAPDataManager().GetClawPowerUpData());
    _ui.SetPanelSkin(_uiSkinData);
    _ui.SetPanelWidth(_background.LeftCollider().Position(), _background.RightCollider().Position());
    _background.Init(_loadableBackgroundObjects, _camera.GetNode());
    const Rect itemsBounds =
        Rect::FromCorners({_background.LeftCollider().Position().x, _background.GroundCollider().Position().y},
                          {_background.RightCollider().Position().x, _background.CeilingCollider().Position().y});
    _items.Init(_config, area, _background, *_currentClaw, _effects, _soundsPack, itemsBounds);
    _items.CreateLevel(_levelData, _spawnablesData, IsDebug() && _config.IsItemsRefillForced());
    // From here a pause or a quit also writes the level; earlier there would be none to write.
    _isLevelInPlay = true;
    if (const auto carried = _items.InventoryItemsData(); !carried.empty()) {
        _ui.UpdateInventoryButton(std::vector<CollectedItemData>(carried.begin(), carried.end()));
        _ui.UpdateInventory(std::vector<InventoryItemData>(carried.begin(), carried.end()));
    }

    // The pile settles behind the loading screen.
    if (!TransitionController::Instance().TryHideLoadingScreen(2 * _config.PhysicsModeUpdateTime(),
                                                               WhileAlive(this, [this] { StartGame(); }))) {
        // A false result means that the callback is not relied on, so the game starts at once.
        // Without either call `_isGameLoaded` would stay false.
        StartGame();
    }
}

// UnloadResources is the counterpart: a table that is added here should be reset there too.
void GameManager::LoadResources() {
    const HubAreaType area = CurrentArea();
    _soundtrackData = ClawResourcesLoader::LoadSoundtrackData(area);
    _levelData = ClawResourcesLoader::LoadLevelData(area, CurrentLevelVariation());
    _spawnablesData = ClawResourcesLoader::LoadSpawnablesData(area);
    _basicClawSkinData = ResourcesLoader::LoadClawSkinData(area);
    _uiSkinData = ClawResourcesLoader::LoadClawUISkinData(area);
    _loadableBackgroundObjects = ClawResourcesLoader::LoadClawBackgroundObjects(area);
}

void GameManager::StartGame() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->FadeInSfx();
        SoundManagerExtensions::PlayBackgroundTracks(*sounds, _soundtrackData, 0);
    }
    // Set even if there is no sound manager, as the items are told of it in each update.
    _isGameLoaded = true;
}

void GameManager::OnUpdate() {
    UpdateClaws();
    _items.UpdateManually(_isGameLoaded);
    // Measured after the claws have moved and before the camera follows, so camera and HUD work
    // with the same x of this frame.
    const float clawX = GetClawScreenPosition().x;
    _camera.UpdatePositionX(clawX);
    _ui.UpdateManually(clawX);
    _effects.UpdateManually();
    _background.UpdateManually();
}

void GameManager::OnActivate() {
    // These outlast the deactivation, which the second of them brings about, and end with the root.
    _sceneLoading.Renew();
    // These three hang on `_sceneLoading` and not on `_wiring`, or the deactivation in the middle
    // of a scene change would cut off the saving of the winnings.
    _sceneLoader.LoadingScreenActivated.Subscribe(_sceneLoading, [this] { PrepareForSceneLoad(); });
    _sceneLoader.LoadingScreenShown.Subscribe(_sceneLoading, [this] { UnloadDataAndSaveLevel(); });
    _sceneLoader.SceneTracked.Subscribe(_sceneLoading, [this] { SaveCollectedItems(); });
    // The list is filled by InitClaws, so OnCreate has to run before the first activation.
    for (IClawController* claw : _claws) {
        WireClaw(*claw);
    }
    _background.Dragged.Subscribe(_wiring, [this](const ui::PointerEvent& event) { ExecuteClawBeginDragEvent(event); });
    _items.OnItemCollisionIgnore.Subscribe(
        _wiring, [this](RigidBody& collider, Seconds delay) { AddIgnoredColliderToClaw(collider, delay); });

    _ui.GrabButtonClicked.Subscribe(_wiring, [this] { GrabItems(); });
    _ui.HomeButtonClicked.Subscribe(_wiring, [this] { ExitGameInterrupted(); });
    _ui.PowerUpButtonClicked.Subscribe(_wiring, [this](ClawType type) { SetPowerUpClawOrResetClaw(type); });
    _ui.EnergyPopupCloseButtonClicked.Subscribe(_wiring, [this] { LoadHubScene(); });
    _ui.EnergyPopupRewardObtained.Subscribe(_wiring, [this](int amount) { RechargeClawAndContinueGame(amount); });
    _ui.ItemsPopupSequenceCompleted.Subscribe(_wiring, [this](bool isClawAnimated, Vec3 position) {
        EnableItemsCollectionForClaw(isClawAnimated, position);
    });
}

// The lambdas hold the claw by reference, so it has to live as long as `_wiring` keeps the
// subscriptions.
void GameManager::WireClaw(IClawController& claw) {
    // A claw that starts a grab by itself ends up in the same method as the HUD's grab button.
    claw.OnGrabState.Subscribe(_wiring, [this] { GrabItems(); });
    claw.OnItemDetected.Subscribe(_wiring, [this](IDetectableItem& item) { ProcessDetectedItemAction(item); });
    claw.OnItemsRelease.Subscribe(_wiring, [this](std::span<const CollectedItemData> items) { ObtainItems(items); });
    // Every claw hears the controls; only those in play are updated to act on them.
    _ui.MoveButtonPressed.Subscribe(_wiring, [&claw](Directions direction) { claw.Move(direction); });
    _ui.MoveButtonReleased.Subscribe(_wiring, [&claw] { claw.Stop(); });
    _background.PressedDown.Subscribe(_wiring, [&claw](Vec3 place) { claw.MoveToPosition(place); });
}

void GameManager::ExecuteClawBeginDragEvent(const ui::PointerEvent& event) {
    // The claw is looked up when the drag begins, so after a change of claw the drag goes to the
    // new one.
    ui::EventSystem::HandOverDrag(event, _currentClaw->ClawObject());
}

void GameManager::OnDeactivate() {
    _wiring.Renew();
}

void GameManager::OnDestroy() {
    Time::SetFixedDelta(_initialFixedTimeStep);
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        SaveVisitSoFar();
    }
}

void GameManager::OnQuit() {
    SaveVisitSoFar();
}

// May run many times in one visit, on every pause and again on quit. The final call comes last so
// that it writes what the calls before it have put into the saved data.
void GameManager::SaveVisitSoFar() {
    if (_isLevelInPlay) {
        _ui.CreditPendingEnergy();
        _items.SaveLevelItems();
    }
    // The entries stay, so that a game that comes back plays on as it was; only what is won later is paid then.
    _items.SaveCollectedItemsSoFar();
    quillora::SavedData::Save();
}

ClawController& GameManager::CurrentClaw() const {
    // The cast checks nothing at run time: it holds only while each registered claw derives from
    // ClawController and one of them is current.
    return static_cast<ClawController&>(*_currentClaw);
}

bool GameManager::IsCurrentClawBasic() const {
    return _currentClaw == &_basicClaw;
}

bool GameManager::HasBasicClawEnergyDrainedOut() const {
    return _basicClaw.RemainingTurns() <= 0;
}

bool GameManager::HasCurrentClawEnergyDrainedOut() const {
    return _currentClaw->RemainingTurns() <= 0;
}

HubAreaType GameManager::CurrentArea() const {
    return IsDebug() ? _config.DebugArea() : PlayerData().CurrentArea();
}

LevelVariation GameManager::CurrentLevelVariation() const {
    if (IsDebug()) {
        return _config.LevelVariation();
    }
    return PlayerData().IsAreaComplete(CurrentArea()) ? LevelVariation::Completed : LevelVariation::Normal;
}

bool GameManager::IsEnergyAdPopupEnabled() const {
    // SaveCollectedItems sets the flag, so in the first session the popup becomes possible after a
    // visit has been finished. An egg must also be left, or there would be nothing to play on for.
    return (quillora::SavedData::session_num > 1 || TempDataManager::Instance().CanShowClawGameAdPopup) &&
           _items.IsAnyItemOfTypeExists(ItemType::Egg, false);
}

Vec3 GameManager::GetClawScreenPosition() const {
    return _camera.GameCamera().WorldToScreen(_currentClaw->Position());
}

void GameManager::InitClaws(Vec2 bounds) {
    // Filled before anything else, because ClawOfType searches this list and OnActivate wires from
    // it.
    _claws = {&_basicClaw, &_shooter, &_vacuum, &_magnet, &_bigClaws};
    _basicClaw.ToggleTrail(CurrentArea() == HubAreaType::Beach);
    for (IClawController* claw : _claws) {
        claw->Init(_config, _camera.GameCamera(), _items.ItemsContainer(), bounds, _clawSoundsPack);
    }
}

IClawController& GameManager::ClawOfType(ClawType type) const {
    const auto found = std::ranges::find(_claws, type, &IClawController::Type);
    return found == _claws.end() ? _basicClaw : **found;
}

// Makes a claw current in a fixed order: remember the old one, send it away, check the turns of
// the new one, then switch. On refusal `_currentClaw` and `_previousClaw` both point to the old
// claw, which is already deactivated, so a caller that gets false has to decide what happens next.
bool GameManager::TrySetClaw(IClawController& claw, bool supressErrorOnFail) {
    _previousClaw = _currentClaw;
    // A claw that is already current counts as a success whatever its turns, and is not activated
    // again. It must not stay its own predecessor, hence the reset.
    if (_currentClaw && _currentClaw->Type() == claw.Type()) {
        _previousClaw = nullptr;
        return true;
    }
    // Null on the very first call, when there is no claw to send away and no position to pass on.
    if (_previousClaw) {
        _previousClaw->Activate(false);
    }
    if (claw.RemainingTurns() <= 0) {
        if (!supressErrorOnFail) {
            Log::Error("Failed to set {0} instance as current claw controller. {0} has {1} turns left.", claw.Type(),
                       claw.RemainingTurns());
        }
        return false;
    }
    _currentClaw = &claw;
    // HUD and items are pointed at the new claw before it is activated.
    UpdateClawReferences(claw);
    claw.Activate(true, _previousClaw ? std::optional(_previousClaw->Position()) : std::nullopt);
    return true;
}

void GameManager::UpdateClawReferences(const IClawProperties& claw) {
    _ui.SetCurrentClaw(claw);
    _items.SetCurrentClaw(claw);
    _ui.SelectPowerUpButton(claw.Type());
}

void GameManager::UpdateClaws() {
    _currentClaw->UpdateManually();
    // A claw that could not hand over to another is both, and is updated once.
    if (_previousClaw && _previousClaw != _currentClaw && _previousClaw->IsTransitioning()) {
        _previousClaw->UpdateManually();
    } else {
        // Reached in the first frame in which the old claw no longer moves out; from then on only
        // the current one is updated.
        _previousClaw = nullptr;
    }
}

void GameManager::SetPowerUpClawOrResetClaw(ClawType type) {
    // No power-up turns are ever in store, so a button can only lead back to the basic claw.
    if (type == ClawType::BasicClaw && !HasBasicClawEnergyDrainedOut() && !HasCurrentClawEnergyDrainedOut() &&
        !_currentClaw->IsCollectingItems()) {
        TrySetClaw(_basicClaw);
    }
}

void GameManager::RechargeBasicClaw(int energyAmount) {
    // A claw that is still in the machine goes, or it would stay there without updates.
    if (_previousClaw && _previousClaw->ClawObject().IsActiveSelf()) {
        _previousClaw->Activate(false);
    }
    // The claw that ran out has left already.
    _currentClaw = nullptr;
    // With both pointers empty TrySetClaw cannot take its short way for a claw that is already
    // current. If the basic claw itself had run dry, that way would return true without activating
    // it again.
    _previousClaw = nullptr;
    // Has to precede TrySetClaw, which refuses a claw without turns.
    _basicClaw.SetRemainingTurnsCount(energyAmount);
    _basicClaw.PlayFlashColorAnimation();
    // A recharge of no energy is refused as a claw, and would leave no claw current after the one that ran out was
    // cleared, which the next frame would crash on. The basic claw is current all the same, and stays busy.
    if (!TrySetClaw(_basicClaw)) {
        _currentClaw = &_basicClaw;
        UpdateClawReferences(_basicClaw);
    }
    // Collection stays off, now and after the claw has come in, until EnableItemsCollectionForClaw
    // turns both on again when the popup sequence is over.
    _basicClaw.ToggleItemsCollection(false);
    _basicClaw.SetEnableItemsCollectingOnTransitionEnd(false);
}

// If the basic claw is already current, TrySetClaw changes nothing, and only the turns and the
// battery are new. From a power-up claw it switches over.
void GameManager::RechargeBasicClawWithRegularEnergy(int energyAmount) {
    _basicClaw.SetRemainingTurnsCount(energyAmount);
    TrySetClaw(_basicClaw);
    _ui.SetBatteryType(BatteryType::Regular);
}

void GameManager::RechargeClawAndContinueGame(int energyAmount) {
    // GrabItems and ExitGame both refuse while an exit is under way, so the exit has to end before
    // play can go on.
    _sceneLoadRoutine.Stop();
    _items.Reinitialize();
    // This and the Home button below take back what PrepareForSceneLoad switched off.
    _background.ToggleTouchListener(true);
    RechargeBasicClaw(energyAmount);

    _ui.ToggleButtonInteraction(ButtonType::Home, true);
    _ui.TogglePowerUpButtonsInteraction(true);
}

// The first exit wins: while its routine runs, further requests are dropped. The controls are
// locked at once and not after the delay, so nothing new starts while waiting.
void GameManager::ExitGame(Scene scene, Seconds exitDelay, bool isEnergyPopupShown) {
    if (!_sceneLoadRoutine) {
        PrepareForSceneLoad();
        _sceneLoadRoutine = StartRoutine(ExitAfter(scene, exitDelay, isEnergyPopupShown));
    }
}

Routine GameManager::ExitAfter(Scene scene, Seconds exitDelay, bool isEnergyPopupShown) {
    // The fixed part is added to every exit: a delay of 0 waits 0.45 seconds, a delay of 3 waits
    // 3.45.
    co_await WaitSeconds(exitDelay + GameManager::INITIAL_DELAY_ON_EXIT);
    // The loader would not hear the request while the screen that brought this scene in is still fading.
    while (TransitionController::Instance().ScreenVisible()) {
        co_await NextFrame();
    }
    // The popup is tried only where it is allowed. If it opens, the scene stays, and the popup's
    // own events decide: closing leads to LoadHubScene, a reward to RechargeClawAndContinueGame.
    if (!isEnergyPopupShown || !_ui.TryOpenEnergyPopup()) {
        // The second argument is false only for a reload of the claw scene itself.
        _sceneLoader.LoadScene(scene, scene != Scene::ClawMinigame);
    }
}

void GameManager::ExitGameInterrupted() {
    // The claw's list is read before the claw is deactivated.
    KeepSwallowedItems();
    _currentClaw->Activate(false);
    ExitGame(HubScene(), 0, false);
}

void GameManager::KeepSwallowedItems() {
    for (const ItemBase* item : _currentClaw->CollectedItems()) {
        // Items that are not static have not been swallowed yet and do not count as won.
        if (!item->IsStatic()) {
            continue;
        }
        if (item->Type() == ItemType::BonusEnergy) {
            // The energy goes to the HUD's battery here, whereas a finished grab adds it to the
            // turns of the basic claw.
            _ui.AddBatteryEnergyAmount(_config.BonusEnergyAmount());
        }
        _items.TryUpdateInventoryData(item->AsPrize());
    }
}

void GameManager::ReloadGame() {
    _currentClaw->Activate(false);
    ExitGame(Scene::ClawMinigame, 0, false);
}

// Skips ExitGame and its delay, because it answers the closing of the energy popup, when the exit
// routine has already done its waiting.
void GameManager::LoadHubScene() {
    _sceneLoader.LoadScene(HubScene(), true);
}

Scene GameManager::HubScene() const {
    return EnumConverter::SceneFromHub(CurrentArea());
}

// On an exit through ExitGame this runs twice, at once and again when the loading screen is
// activated, so each step has to bear repetition.
void GameManager::PrepareForSceneLoad() {
    _items.ClearState();
    _background.ToggleTouchListener(false);
    _ui.ToggleButtonInteraction(ButtonType::Home, false);
    PlaySound(ClawGameSound::Exit, _soundsPack);
}

void GameManager::UnloadDataAndSaveLevel() {
    // Credited while the HUD is still active; the next line deactivates the whole node and thereby
    // ends `_wiring`.
    _ui.CreditPendingEnergy();
    GetNode().SetActive(false);
    UnloadResources();
    _items.SaveLevelItems();
    // A pause or quit after this point no longer writes the level, which has just been stored.
    _isLevelInPlay = false;
}

void GameManager::UnloadResources() {
    _basicClaw.UnloadSkin();
    _ui.UnloadPanelSkin();
    _background.UnloadBackground();
    _soundtrackData = {};
    _levelData = {};
    // This drops the two lookup maps as well, so no pointer or reference obtained from them may be
    // used afterwards.
    _spawnablesData = {};
    _basicClawSkinData = {};
    _uiSkinData = {};
    _loadableBackgroundObjects = {};
}

void GameManager::SaveCollectedItems() {
    _items.SaveCollectedItems();
    TempDataManager::Instance().ReturnedFromClawGame = true;
    // Read by IsEnergyAdPopupEnabled on a later visit.
    TempDataManager::Instance().CanShowClawGameAdPopup = true;
    TrackingManager::TrackClawRewards(CurrentArea());
}

} // namespace lumbrook::claw
