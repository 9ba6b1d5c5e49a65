/*
 * Wraps a pooled audio source in chainable setters that do nothing once the source is gone. Fades
 * run as tweens tied to a lifetime held here; renewing it ends the running fade, which both a new
 * fade and Stop rely on. Clear stops the sound first and then lets go of the source, after which
 * the handle is inert.
 */
#include "game/foundation/sound/customizable_sound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/utils/engine_extensions.hpp"

#include <algorithm>

namespace lumbrook {

using namespace engine;

namespace {

constexpr Seconds SHORTEST_FADE = 0.001f;

} // namespace

CustomizableSound::CustomizableSound(AudioSource& source) : _source(source) {}

CustomizableSound::~CustomizableSound() = default;

bool CustomizableSound::IsPlaying() const {
    return _source && _source->IsPlaying();
}

float CustomizableSound::Volume() const {
    return _source ? _source->Volume() : 0;
}

CustomizableSound& CustomizableSound::SetVolume(float volume) {
    if (_source) {
        _source->SetVolume(volume);
    }
    return *this;
}

CustomizableSound& CustomizableSound::SetPitch(float pitch) {
    if (_source) {
        _source->SetPitch(pitch);
    }
    return *this;
}

CustomizableSound& CustomizableSound::SetLooping(bool isLooping) {
    if (_source) {
        _source->SetLooping(isLooping);
    }
    return *this;
}

CustomizableSound& CustomizableSound::SetPosition(Vec3 position) {
    if (_source) {
        _source->GetNode().SetPosition(position);
        _source->SetSpatial(true);
    }
    return *this;
}

CustomizableSound& CustomizableSound::SetTimeSamples(int samples) {
    // A position in samples needs a clip to refer to, so without one the call is ignored.
    if (_source && _source->Clip()) {
        AudioSourceExtensions::SetTimeSamples(*_source, samples);
    }
    return *this;
}

CustomizableSound& CustomizableSound::SetFadeInOut(float time) {
    // Times up to 0.001 seconds, zero and negatives included, leave the volume and any running
    // fade untouched.
    if (time <= SHORTEST_FADE) {
        return *this;
    }
    _fadeTween.Renew();
    if (!_source) {
        return *this;
    }
    AudioSource& source = *_source;
    // Read before the volume drops to 0, since this is the level to come back to. Set the volume
    // before calling this, because the running fade overwrites later changes.
    const float target = source.Volume();
    const Seconds clipLength = source.Clip() ? source.Clip()->Length() : 0;
    const auto fade = [this, &source](float to, Seconds duration) {
        return tween::Value(
                   _fadeTween, [&source] { return source.Volume(); },
                   [&source](float volume) { source.SetVolume(volume); }, to, duration)
            .SetOwner(source);
    };
    source.SetVolume(0);
    fade(target, time).OnComplete([this, fade, time, clipLength] {
        if (_source) {
            // The delay counts from the end of the fade in. A 10 second clip with 2 second fades
            // waits 10 - 4 = 6 seconds, so the fade out runs from 8 to 10. A clip shorter than
            // both fades gets no wait.
            fade(0, time).SetDelay(std::max(clipLength - 2 * time, 0.0f));
        }
    });
    return *this;
}

void CustomizableSound::Stop() {
    // The fade ends before the source stops, so that it no longer changes the volume of a source
    // on its way back to the pool.
    _fadeTween.Renew();
    if (_source) {
        _source->SetLooping(false);
        _source->Stop();
    }
}

void CustomizableSound::Clear() {
    Stop();
    _source = nullptr;
}

} // namespace lumbrook
