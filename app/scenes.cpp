#include "app/scenes.hpp"

#include "app/packages.hpp"
#include "engine/scene/scenes.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "game/hub/world/root/hub_scene_layout.hpp"

namespace app {
namespace {

/// The first scene also holds everything that persists.
void BuildFirstScene(engine::Node& root) {
    BuildPackageObjects(root);
}

} // namespace

void RegisterScenes() {
    using engine::Scenes;
    Scenes::Register(FIRST_SCENE, BuildFirstScene);
    for (const lumbrook::HubAreaType area : engine::ValuesOf<lumbrook::HubAreaType>()) {
        Scenes::Register(engine::NameOf(lumbrook::EnumConverter::SceneFromHub(area)),
                         [area](engine::Node& root) { lumbrook::hub::BuildHubScene(root, area); });
    }
}

} // namespace app
