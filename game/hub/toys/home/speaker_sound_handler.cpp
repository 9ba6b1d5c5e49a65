#include "game/hub/toys/home/speaker_sound_handler.hpp"

namespace lumbrook::hub {

namespace {

constexpr float LOWEST_MUSIC_LEVEL = 0.65F;

} // namespace

// The music comes back to full whenever the loop stops. Left as the last frame of play wrote it, the area's music
// would stay ducked after the character has gone, and in every scene after this one, since the mixer outlives it.
SpeakerSoundHandler::~SpeakerSoundHandler() {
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
