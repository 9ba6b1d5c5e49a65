#pragma once

#include "tools/bake/sprites/art_library.hpp"

namespace bake {

/// The bytes of the club's video: members of the cast dance on a stage for the length of a short tune.
std::string MakeTrailer(const Oven& oven, const ArtLibrary& library);

} // namespace bake
