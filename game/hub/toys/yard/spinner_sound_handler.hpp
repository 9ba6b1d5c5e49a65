#pragma once

#include "game/hub/world/occupancy/looping_toy_sound_handler.hpp"

namespace lumbrook::hub {

/// The spinner's loop is only ever muted, and runs until the next rider's replaces it.
class SpinnerSoundHandler final : public LoopingToySoundHandler {
public:
    using LoopingToySoundHandler::LoopingToySoundHandler;

    void Clear() override {}
    void MuteSound() {
        if (_customizableSound) {
            _customizableSound->SetVolume(0);
        }
    }
};

} // namespace lumbrook::hub
