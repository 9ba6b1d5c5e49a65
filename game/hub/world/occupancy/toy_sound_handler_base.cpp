#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

void ToySoundHandlerBase::PlaySound(PackSound sound, std::optional<float> volume) {
    const CustomizableSound played =
        soundManager ? SoundManagerExtensions::PlayCustomizable(*soundManager, *sound.pack, sound.key)
                     : CustomizableSound();
    Adopt(played.SetPosition(_soundPosition), volume);
}

void ToySoundHandlerBase::PlaySound(ClipList clips, float volume, MixerGroup mixerGroup) const {
    SoundManager* manager = soundManager;
    if (!manager || clips.empty()) {
        return;
    }
    if (_soundIntensity > 0) {
        manager->PlayRandomCustomizableSound(clips, mixerGroup)
            .SetPitch(PitchBasedOnIntensity())
            .SetPosition(_soundPosition)
            .SetVolume(volume);
    } else {
        manager->PlayRandomSound(clips, _soundPosition, volume, mixerGroup);
    }
}

} // namespace lumbrook::hub
