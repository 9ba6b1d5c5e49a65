/*
 * Starts sounds at the object's place. A pack sound is handed to the subclass through `Adopt`,
 * while one of a list of clips plays once and is left to itself.
 */
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

void ToySoundHandlerBase::PlaySound(PackSound sound, std::optional<float> volume) {
    const std::shared_ptr<CustomizableSound> played =
        soundManager ? SoundManagerExtensions::PlayCustomizable(*soundManager, *sound.pack, sound.key) : nullptr;
    if (played) {
        played->SetPosition(_soundPosition);
    }
    // Reached with null too when nothing was started, so every `Adopt` must accept that.
    Adopt(played, volume);
}

void ToySoundHandlerBase::PlaySound(ClipList clips, float volume, MixerGroup mixerGroup) const {
    SoundManager* manager = soundManager;
    if (!manager || clips.empty()) {
        return;
    }
    // Intensity 0.5 gives a pitch of 1 + 0.35 * 0.5 = 1.175; at 0 it would be 1, so the plain call
    // is enough.
    if (_soundIntensity > 0) {
        manager->PlayRandomCustomizableSound(clips, mixerGroup)
            ->SetPitch(PitchBasedOnIntensity())
            .SetPosition(_soundPosition)
            .SetVolume(volume);
    } else {
        manager->PlayRandomSound(clips, _soundPosition, volume, mixerGroup);
    }
}

} // namespace lumbrook::hub
