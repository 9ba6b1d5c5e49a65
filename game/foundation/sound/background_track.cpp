/*
 * Plays one looping source whose clips change only at silence: a new clip waits for the old one to
 * fade to 0, then starts there and rises to 1. Each fade replaces the one before it, as they all
 * share this track as their tween owner.
 */
#include "game/foundation/sound/background_track.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/sound/sound_manager.hpp"

namespace lumbrook {

using namespace engine;

BackgroundTrack::BackgroundTrack(AudioGroup& group) : _source(GetNode().Add<AudioSource>()) {
    _source.SetGroup(&group);
    _source.SetLooping(true);
}

void BackgroundTrack::Play(const AudioClip* clip) {
    if (!_source.IsPlaying()) {
        Replace(clip);
    } else if (_source.Clip() != clip) {
        FadeTo(0, [this, clip] { Replace(clip); });
    }
}

void BackgroundTrack::Stop() {
    if (_source.IsPlaying()) {
        // The clip is dropped only once the fade has reached silence, so the music is not cut off.
        FadeTo(0, [this] { _source.SetClip(nullptr); });
    }
}

void BackgroundTrack::Replace(const AudioClip* clip) {
    _source.SetClip(clip);
    _source.SetVolume(0);
    _source.Play();
    FadeTo(1);
}

void BackgroundTrack::FadeTo(float volume, std::function<void()> then) {
    tween::Kill(this);
    // Starts from the present volume, so a fade that interrupts another continues without a jump.
    tween::Value(this, _source.Volume(), volume, SoundManager::MUSIC_FADE_DURATION, [this](float now) {
        _source.SetVolume(now);
    }).OnComplete(std::move(then));
}

} // namespace lumbrook
