#pragma once

#include "engine/skeleton/format/rig_names.hpp"

#include <span>

namespace engine {

/// Adds the animation of an `anim` line and the lines under it to the rig; two, when the name has a `<one|other>`.
void ParseAnimation(Rig& rig, RigNames& names, RigLine head, std::span<RigLine> body);

} // namespace engine
