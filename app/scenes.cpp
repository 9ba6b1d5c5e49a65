#include "app/scenes.hpp"

#include "app/packages.hpp"
#include "engine/scene/scenes.hpp"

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
}

} // namespace app
