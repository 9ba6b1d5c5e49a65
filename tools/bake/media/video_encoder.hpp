#pragma once

#include "tools/bake/sound/signal.hpp"
#include "tools/bake/sprites/picture.hpp"

namespace bake {

/// The bytes of an MP4 file. `draw` gives each frame in turn; all have one size, which is even on both sides.
std::string EncodeVideo(int frameCount, int frameRate, const sound::Channels& tune,
                        const std::function<Picture(int frame)>& draw);

} // namespace bake
