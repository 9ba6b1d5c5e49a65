#pragma once

#include "engine/audio/output/output.hpp"
#include "engine/audio/playback.hpp"

#include <list>

namespace engine {

/// The state behind `Audio`.
struct Mixer {
    /// It is never destroyed, so sources may stop at any point of the program's exit.
    static Mixer& Get() {
        static Mixer& mixer = *new Mixer;
        return mixer;
    }

    /// None while nobody listens.
    std::unique_ptr<Output> output;
    /// Those that have stopped are taken out at the next update.
    std::vector<Ref<Playback>> playing;
    std::list<Playback> oneShots;
    float listenerVolume = 1;
    bool listenerPaused = false;
    bool suspended = false;
};

} // namespace engine
