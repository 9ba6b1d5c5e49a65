#pragma once

#include "tools/bake/oven.hpp"

#include <span>

namespace bake {

/// Renders every score and recipe under "sound" to Ogg files.
void BakeSounds(Oven& oven);
/// Prints the length, peak, loudness and the jump at the loop point of every baked clip in a folder.
void PrintLevels(std::span<const std::string> arguments);

} // namespace bake
