#pragma once

#include "tools/bake/sound/score.hpp"

namespace bake::sound {

/// The notes that one player of a score plays, from the first bar of the form to the last.
std::vector<Note> Arrange(const Score& score, const std::string& player);
/// Plays and mixes the whole score as a seamless loop.
Channels Perform(const Score& score);

} // namespace bake::sound
