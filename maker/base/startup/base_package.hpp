#pragma once

#include "maker/base/startup/base_settings.hpp"

namespace engine {
class Node;
}

namespace quillora {

/// At process start, before any other package.
void InstallBasePackage(const BaseSettings& settings);

/// Adds the package's persistent objects to the first scene. Everything else there may need the saved data, so these
/// must be its first children, and the root itself must have no component.
void BuildBaseObjects(engine::Node& root);

} // namespace quillora
