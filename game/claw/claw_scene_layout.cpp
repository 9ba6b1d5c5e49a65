/*
 * Builds the claw machine's scene under one root node and wires its parts into a GameManager. The
 * parts are made first, as the manager's definition holds pointers to them, and they have to stay
 * in the scene as long as it uses them. The game mode is read separately from the rest of the
 * configuration, as a record with that one field.
 */
#include "game/claw/claw_scene_layout.hpp"

#include "game/claw/config/claw_resources_loader.hpp"
#include "game/claw/game_manager.hpp"
#include "game/claw/hud/hud_layout.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/claw/machine/camera_controller.hpp"
#include "game/claw/machine/machine_layout.hpp"
#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook::claw {
namespace {

/// The settings of the scene itself, which share the configuration's file.
struct SceneSettings {
    /// `Debug` tries one claw or one area.
    GameManager::GameMode gameMode = GameManager::GameMode::Normal;

    ENGINE_RECORD(gameMode)
};

GameManager::GameMode LoadGameMode() {
    return engine::LoadContent<SceneSettings>(fmt::format("{}GameConfig.json", ClawResourcesLoader::CLAW_RESOURCES))
        .gameMode;
}

} // namespace

void BuildClawScene(engine::Node& root) {
    // Comes before the HUD, which is built with its camera.
    CameraController& camera = BuildCamera(root);
    BackgroundManager& background = BuildBackground(root);
    engine::Node& items = root.AddChild("Items");
    // Nearer than the claws, so that a finger reaches a bubble first.
    engine::Node& bubbles = root.AddChild("Bubbles", {0, 0, -2});
    const Claws claws = BuildClaws(root.AddChild("Claws"));
    // Braced initialisers run in the order written, so the configuration is loaded before the HUD
    // is built, and the effects node is added last. All of it is done before the manager itself is
    // constructed.
    root.Add<GameManager>(
        GameManager::Definition{.configData = ClawResourcesLoader::LoadGameConfig(),
                                .cameraController = &camera,
                                .uiManager = &BuildHud(root, camera.GameCamera()),
                                .gameMode = LoadGameMode(),
                                .basicClaw = claws.basicClaw,
                                .shooter = claws.shooter,
                                .vacuum = claws.vacuum,
                                .magnet = claws.magnet,
                                .bigClaws = claws.bigClaws,
                                .itemsManager = &items.Add<ItemsManager>(items, bubbles),
                                .backgroundController = &background,
                                .fxManager = &root.AddChild("Effects").Add<EffectsManager>(EffectsManager::Definition{
                                    .sortingLayer = SortingLayerHelper::GetLayerID(SortingLayers::Claw)})});
}

} // namespace lumbrook::claw
