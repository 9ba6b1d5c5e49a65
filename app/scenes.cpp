/*
 * Ties each scene name to the function that builds its nodes. The first scene sets up the package
 * objects, the persistent carrier and the loader; the others are registered by the name of their
 * enum value, with one hub scene for each area.
 */
#include "app/scenes.hpp"

#include "app/packages.hpp"
#include "engine/scene/scenes.hpp"
#include "game/claw/claw_scene_layout.hpp"
#include "game/foundation/intro/intro_layout.hpp"
#include "game/foundation/intro/singleton_manager.hpp"
#include "game/foundation/map/map_layout.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "game/hub/world/root/hub_scene_layout.hpp"

namespace app {
namespace {

/// The first scene also holds everything that persists.
void BuildFirstScene(engine::Node& root) {
    BuildPackageObjects(root);
    lumbrook::BuildPersistentCarrier(root);
    lumbrook::BuildLoader(root);
}

} // namespace

void RegisterScenes() {
    using engine::Scenes;
    Scenes::Register(FIRST_SCENE, BuildFirstScene);
    Scenes::Register(engine::NameOf(lumbrook::Scene::Intro), lumbrook::BuildIntroScene);
    Scenes::Register(engine::NameOf(lumbrook::Scene::Map), lumbrook::map::BuildMapScene);
    Scenes::Register(engine::NameOf(lumbrook::Scene::ClawMinigame), lumbrook::claw::BuildClawScene);
    // The lambda copies the area, because it runs when the scene is built, after the loop variable
    // is gone.
    for (const lumbrook::HubAreaType area : engine::ValuesOf<lumbrook::HubAreaType>()) {
        Scenes::Register(engine::NameOf(lumbrook::EnumConverter::SceneFromHub(area)),
                         [area](engine::Node& root) { lumbrook::hub::BuildHubScene(root, area); });
    }
}

} // namespace app
