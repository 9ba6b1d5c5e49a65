#pragma once

#include "engine/skeleton/format/rig_text.hpp"
#include "engine/skeleton/rig.hpp"

namespace engine {

/// Reads `<name>.rig`, whose form docs/rigs.md describes. Throws `RigError`.
Rig ParseRig(const std::string& name, const RigFiles& files);

/// The files under a folder of the disk.
RigFiles RigFilesIn(const std::string& folder);

} // namespace engine
