#pragma once

#include "tools/bake/oven.hpp"

namespace bake {

/// Makes what the stand-in server hands to the club: a JPEG of each served sprite, and the trailer.
void BakeServedMedia(Oven& oven);

} // namespace bake
