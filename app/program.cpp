/*
 * Assembles the whole program as lists of functions for the engine to run at its phases, after
 * checking that the content is there.
 */
#include "app/program.hpp"

#include <stdexcept>

#include "app/packages.hpp"
#include "app/scenes.hpp"
#include "app/settings.hpp"
#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"

namespace app {

void CheckContent() {
    if (!engine::Files::Exists(engine::paths::Content("sprites.json"))) {
        throw std::runtime_error("The game's content is missing from " + engine::paths::Content() + ".");
    }
}

engine::Program MakeProgram(const std::string& launchLink) {
    engine::paths::SetProgramName("pombles");
    CheckContent();
    // The settings are loaded here, while the lambda is made, so an unusable file throws before
    // any phase runs.
    const auto installPackages = [settings = Settings::Load(), launchLink] { InstallPackages(settings, launchLink); };
    return {.processStart = {installPackages, RegisterScenes},
            .firstScene = FIRST_SCENE,
            .afterFirstScene = {StartPackages},
            .shutdown = {StopPackages}};
}

} // namespace app
