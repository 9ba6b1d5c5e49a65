#pragma once

#include "game/claw/claws/claws_layout.hpp"
#include "game/claw/claws/i_claw_controller.hpp"
#include "game/claw/config/game_config.hpp"
#include "game/claw/config/level_data.hpp"
#include "game/claw/config/loadable_background_objects.hpp"
#include "game/claw/config/panel_skin_data.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/items/collected_item_data.hpp"
#include "game/claw/tutorials/claw_tutorials_manager.hpp"
#include "game/foundation/animation/claw/claw_skin_data.hpp"
#include "game/foundation/loading/scene_loader.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"

#include <map>
#include <set>

namespace engine::ui {
struct PointerEvent;
}

namespace lumbrook {
class EffectsManager;
}

namespace lumbrook::claw {

class BackgroundManager;
class CameraController;
class ItemBase;
class ItemsManager;

/// The root of the claw scene. It sets everything up, drives it each frame, runs each turn (`game_manager_turn.cpp`),
/// and makes every change of scene: back to the hub, or a reload that refills the machine.
class GameManager final : public engine::Component {
public:
    /// From each end of the ground to the end of the rail.
    static constexpr float BOUNDS_PADDING = 1.75f;
    static constexpr engine::Seconds INITIAL_DELAY_ON_EXIT = 0.45f;

    static constexpr float TRAIL_HEIGHT_OFFSET = 0.5f;
    static constexpr float RANDOM_TARGET_RANGE = 5.5f;
    static constexpr engine::Seconds BASIC_CLAW_DELAY_ON_EXIT = 3;

    /// In `Debug` the configuration says where and with what to play, and the machine never refills.
    ENGINE_NESTED_ENUM(GameMode, Debug, Tutorial, Normal);

    struct Definition {
        GameConfig configData{};
        CameraController* cameraController = nullptr;
        UIManager* uiManager = nullptr;
        GameMode gameMode = GameMode::Normal;
        BasicClawController* basicClaw = nullptr;
        ShooterController* shooter = nullptr;
        VacuumController* vacuum = nullptr;
        MagnetController* magnet = nullptr;
        BigClawsController* bigClaws = nullptr;
        ItemsManager* itemsManager = nullptr;
        BackgroundManager* backgroundController = nullptr;
        EffectsManager* fxManager = nullptr;
        const ClawGameSoundsPackData* soundsPack = &ClawGameSoundsPackData::Get();
        /// Handed to the claws.
        const ClawSoundsPackData* clawSoundsPack = &ClawSoundsPackData::Get();
    };

    explicit GameManager(Definition definition);

    /// Every claw is one.
    ClawController& CurrentClaw() const;

    void OnCreate() override;
    void OnActivate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    enum class GrabSequenceEndAction { Exit, ExitWithDelay, Reload, Continue };

    bool IsDebug() const { return _gameMode == GameMode::Debug; }
    bool IsCurrentClawBasic() const;
    bool HasBasicClawEnergyDrainedOut() const;
    bool HasCurrentClawEnergyDrainedOut() const;
    HubAreaType CurrentArea() const;
    LevelVariation CurrentLevelVariation() const;
    bool IsEnergyAdPopupEnabled() const;
    engine::Vec3 GetClawScreenPosition() const;
    void StartGame();
    void WireClaw(IClawController& claw);
    void ExecuteClawBeginDragEvent(const engine::ui::PointerEvent& event);

    // Claws.
    /// `bounds` holds the lowest and the highest x of the rail.
    void InitClaws(engine::Vec2 bounds);
    IClawController& ClawOfType(ClawType type) const;
    /// A claw without turns is refused; the current one has left all the same.
    bool TrySetClaw(IClawController& claw, bool supressErrorOnFail = false);
    /// Tells the HUD, the items and the power-up panel.
    void UpdateClawReferences(const IClawProperties& claw);
    void UpdateClaws();
    void SetPowerUpClawOrResetClaw(ClawType type);
    /// It stays busy until the energy has flown into the battery.
    void RechargeBasicClaw(int energyAmount);
    void RechargeBasicClawWithRegularEnergy(int energyAmount);
    void RechargeClawAndContinueGame(int energyAmount);

    // Leaving.
    void ExitGame(Scene scene, engine::Seconds exitDelay, bool isEnergyPopupShown);
    engine::Routine ExitAfter(Scene scene, engine::Seconds exitDelay, bool isEnergyPopupShown);
    void ExitGameInterrupted();
    /// What the vacuum has swallowed cannot drop back when its grab is cut short, so it counts as won.
    void KeepSwallowedItems();
    void ReloadGame();
    void LoadHubScene();
    Scene HubScene() const;
    void PrepareForSceneLoad();
    void UnloadDataAndSaveLevel();
    void LoadResources();
    void UnloadResources();
    void SaveCollectedItems();
    /// An app that is put away may be ended without coming back, so the visit so far is written as if it were left.
    void SaveVisitSoFar();

    // One turn.
    void GrabItems();
    void ToggleBackgroundFade(ClawType type, bool isEnabled);
    void ProcessDetectedItemAction(IDetectableItem& item);
    void ObtainItems(std::span<const CollectedItemData> items);
    void ProcessUniqueItemAction(const CollectedItemData& item);
    void PlayTrailSequence(int index, const CollectedItemData& item);
    /// Where the trail arrived is of no account.
    void OnTrailSequenceComplete(int index, engine::Vec3 targetPosition);
    void AddIgnoredColliderToClaw(engine::RigidBody& collider, engine::Seconds delay);
    void EnableItemsCollectionForClaw(bool isClawAnimated, engine::Vec3 position);
    GrabSequenceEndAction GetGrabSequenceEndAction();
    void ProcessGrabSequenceEndAction();
    static ClawGameSound GetItemGrabSound(ItemType type);

    const GameConfig _config;
    CameraController& _camera;
    UIManager& _ui;
    const GameMode _gameMode;
    BasicClawController& _basicClaw;
    ShooterController& _shooter;
    VacuumController& _vacuum;
    MagnetController& _magnet;
    BigClawsController& _bigClaws;
    /// All five, in the order above, once they are set up.
    std::vector<IClawController*> _claws;
    ItemsManager& _items;
    BackgroundManager& _background;
    EffectsManager& _effects;
    const ClawGameSoundsPackData& _soundsPack;
    const ClawSoundsPackData& _clawSoundsPack;

    SceneLoader _sceneLoader{Scene::ClawMinigame};
    std::optional<ClawTutorialsManager> tutorialsManager;
    // The area's tables, from the start of the scene until it is covered for a change.
    ClawGameSoundtrackData _soundtrackData;
    LevelData _levelData;
    SpawnablesData _spawnablesData;
    ClawSkinData _basicClawSkinData;
    PanelSkinData _uiSkinData;
    LoadableBackgroundObjects::Definition _loadableBackgroundObjects;
    IClawController* _currentClaw = nullptr;
    /// Kept while it leaves.
    IClawController* _previousClaw = nullptr;
    engine::RoutineHandle _sceneLoadRoutine;
    /// Owns the subscriptions that last while this is active.
    engine::Lifetime _wiring;
    engine::Lifetime _sceneLoading;
    /// What the physics ran at before this scene, and runs at again after it.
    engine::Seconds _initialFixedTimeStep = 0;
    bool _isGameLoaded = false;
    /// Claws under which a touched balloon bursts without scattering the pile.
    const std::set<ClawType> _ignoredTypesByExplosionForce{ClawType::RainbowVacuum, ClawType::Magnet,
                                                           ClawType::BigClaws};
    const std::map<ItemSize, float> _trailScaleBySize{
        {ItemSize::Small, 0.19f}, {ItemSize::Medium, 0.28f}, {ItemSize::Big, 0.37f}};
    /// From the building of the level until a change of scene writes it.
    bool _isLevelInPlay = false;
};

} // namespace lumbrook::claw
