#pragma once

#include "tools/bake/sound/signal.hpp"

namespace bake::sound {

/// The bytes of an Ogg Vorbis file.
std::string EncodeOgg(const Channels& channels);
Channels DecodeFile(const std::string& path);

} // namespace bake::sound
