#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

void ToySoundHandlerBase::PlaySound(PackSound sound, std::optional<float> volume) {
    Adopt(PlayCustomizableSound(sound).SetPosition(_soundPosition), volume);
}

void ToySoundHandlerBase::PlayPitchedSound(PackSound sound, float volume) const {
    if (_soundIntensity > 0) {
        PlayCustomizableSound(sound).SetPitch(PitchBasedOnIntensity()).SetPosition(_soundPosition).SetVolume(volume);
    } else {
        lumbrook::PlaySound(sound, _soundPosition, volume);
    }
}

} // namespace lumbrook::hub
