#pragma once

#include "tools/bake/oven.hpp"

namespace bake {

/// Renders every symbol under `art/`, packs each folder into pages and lists them all in `sprites.json`.
void BakeSprites(Oven& oven);

} // namespace bake
