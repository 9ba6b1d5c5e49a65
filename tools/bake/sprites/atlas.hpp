#pragma once

#include "tools/bake/oven.hpp"

namespace bake {

/// Renders every symbol under `art/`, stores each folder's pictures in one file and lists them all in `sprites.json`.
void BakeSprites(Oven& oven);

} // namespace bake
