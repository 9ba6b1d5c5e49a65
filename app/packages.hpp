#pragma once

#include <string>

namespace engine {
class Node;
}

namespace app {

struct Settings;

// The maker's packages and the stand-ins behind them, through the phases of the program's life.

/// At process start.
void InstallPackages(Settings settings, std::string launchLink);
/// The first children of the first scene.
void BuildPackageObjects(engine::Node& root);
/// After the first scene has loaded.
void StartPackages();
void StopPackages();

} // namespace app
