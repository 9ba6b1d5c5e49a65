/*
 * Keeps hold of one looping sound and adjusts it as the toy's intensity changes. `Adopt` replaces
 * the held loop, `Update` drives it, `Interrupt` and `Resume` mute and restore it, and `Clear`
 * stops it and lets go.
 */
#include "game/hub/world/occupancy/looping_toy_sound_handler.hpp"

namespace lumbrook::hub {

using namespace engine;

LoopingToySoundHandler::LoopingToySoundHandler(SoundManager* soundManager, Vec3 soundPosition, float minSoundVolume,
                                               float maxSoundVolume)
    : ToySoundHandlerBase(soundManager, soundPosition), _minLoopingSoundVolume(minSoundVolume),
      _maxLoopingSoundVolume(maxSoundVolume), _soundVolume(minSoundVolume) {}

void LoopingToySoundHandler::Adopt(const std::shared_ptr<CustomizableSound>& sound, std::optional<float> volume) {
    // A loop that nobody holds could never be stopped.
    if (_customizableSound) {
        _customizableSound->Stop();
    }
    // Null is accepted and leaves no loop held.
    _customizableSound = sound;
    if (sound) {
        sound->SetLooping(true).SetVolume(volume.value_or(_minLoopingSoundVolume));
    }
}

void LoopingToySoundHandler::Update(float toyIntensity) {
    ToySoundHandlerBase::Update(toyIntensity);
    if (_customizableSound && _customizableSound->IsPlaying()) {
        // Intensity is not clamped: with limits 0.2 and 0.6, an intensity of 0.5 gives 0.4, and
        // 1.5 gives 0.8.
        _soundVolume = LerpUnclamped(_minLoopingSoundVolume, _maxLoopingSoundVolume, toyIntensity);
        _customizableSound->SetVolume(_soundVolume).SetPitch(PitchBasedOnIntensity());
    }
}

void LoopingToySoundHandler::Interrupt() {
    if (_customizableSound) {
        // `_soundVolume` keeps its value, which `Resume` needs.
        _customizableSound->SetVolume(0);
    }
}

void LoopingToySoundHandler::Resume() {
    if (_customizableSound) {
        _customizableSound->SetVolume(_soundVolume);
    }
}

void LoopingToySoundHandler::Clear() {
    // The member is emptied before the stop, so a second call finds nothing to do.
    if (const auto sound = std::exchange(_customizableSound, nullptr)) {
        sound->Stop();
    }
}

} // namespace lumbrook::hub
