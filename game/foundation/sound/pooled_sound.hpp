#pragma once

#include "engine/audio/audio_source.hpp"

namespace lumbrook {

/// One use of a pooled source. The handles to the sound end with it.
struct PooledSound : engine::Tracked {
    explicit PooledSound(engine::AudioSource& pooled) : source(pooled) {}

    engine::AudioSource& source;
    /// Owns the fade in and out that a customizable sound started, so that neither can reach the source's next sound.
    engine::Lifetime fadeTween;
};

} // namespace lumbrook
