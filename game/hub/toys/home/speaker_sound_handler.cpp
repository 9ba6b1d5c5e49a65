#include "game/hub/toys/home/speaker_sound_handler.hpp"

namespace lumbrook::hub {

namespace {

constexpr float LOWEST_MUSIC_LEVEL = 0.65F;

} // namespace

SpeakerSoundHandler::~SpeakerSoundHandler() {
    // The mixer outlives the scene.
    SetMusicLevel(1);
}

void SpeakerSoundHandler::SyncToSoundtrack() {
    if (const SoundManager* sounds = SoundManager::Instance(); sounds && _customizableSound) {
        _customizableSound->SetTimeSamples(sounds->GetMusicTimeSamples(0));
    }
}

void SpeakerSoundHandler::Update(float toyIntensity) {
    LoopingToySoundHandler::Update(toyIntensity);
    if (_customizableSound) {
        _customizableSound->SetPitch(1);
    }
    SetMusicLevel(engine::Lerp(1.0F, LOWEST_MUSIC_LEVEL, toyIntensity));
}

void SpeakerSoundHandler::Interrupt() {
    LoopingToySoundHandler::Interrupt();
    SetMusicLevel(1);
}

void SpeakerSoundHandler::Clear() {
    LoopingToySoundHandler::Clear();
    SetMusicLevel(1);
}

void SpeakerSoundHandler::SetMusicLevel(float level) {
    SoundManager* sounds = SoundManager::Instance();
    if (std::exchange(_musicLevel, level) != level && sounds) {
        sounds->SetMusicMixerVolume(level);
    }
}

} // namespace lumbrook::hub
