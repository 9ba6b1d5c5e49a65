#pragma once

#include "tools/bake/oven.hpp"

namespace bake {

/// Checks every rig against the art, and copies the rigs and their includes: the game reads the same text.
void BakeRigs(Oven& oven);

} // namespace bake
