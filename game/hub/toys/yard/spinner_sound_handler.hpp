#pragma once

#include "game/hub/world/occupancy/looping_toy_sound_handler.hpp"

namespace lumbrook::hub {

/// The spinner's loop is only ever muted, and runs until the next rider's replaces it.
class SpinnerSoundHandler final : public LoopingToySoundHandler {
public:
    using LoopingToySoundHandler::LoopingToySoundHandler;
    using LoopingToySoundHandler::PlaySound;

    /// The muted loop of the last rider stops before the new one starts.
    void PlaySound(PackSound sound, std::optional<float> volume) override {
        if (_customizableSound) {
            _customizableSound->Stop();
        }
        LoopingToySoundHandler::PlaySound(sound, volume);
    }
    void Clear() override {}
    void MuteSound() {
        if (_customizableSound) {
            _customizableSound->SetVolume(0);
        }
    }
};

} // namespace lumbrook::hub
