/*
 * Runs a looping sound whose pitch and volume follow a smoothed speed. Play and FadeOut share one
 * tween keyed to the object, so playing again cancels a running fade and reuses the sound still
 * held.
 */
#include "game/claw/claws/claw_move_sound.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr Seconds SMOOTH_TIME = 0.07f;
constexpr Seconds FADE_OUT_TIME = 1;

} // namespace

void ClawMoveSound::Play() {
    tween::Kill(this);
    if (!_sound) {
        _sound = PlayCustomizableSound(ClawSound::ClawMove);
    }
    _sound.SetLooping(true);
    Update(0);
}

void ClawMoveSound::Update(float speed) {
    if (!_sound) {
        return;
    }
    float velocity = 0;
    _speed = SmoothDamp(_speed, speed, velocity, SMOOTH_TIME, Time::Delta());
    // At a speed of 0.4 the pitch is 0.8 and the volume 0.26; at 0 it loops on silently.
    _sound.SetPitch(0.6f + 0.5f * _speed).SetVolume(0.65f * _speed);
}

void ClawMoveSound::FadeOut() {
    tween::Kill(this);
    tween::Value(this, _speed, 0, FADE_OUT_TIME, [this](float speed) { Update(speed); })
        .SetEase(Ease::OutCirc)
        .OnComplete([this] { std::exchange(_sound, {}).Stop(); });
}

} // namespace lumbrook::claw
