#include "game/foundation/sound/customizable_sound.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/sound/pooled_sound.hpp"
#include "game/foundation/utils/engine_extensions.hpp"

namespace lumbrook {

using namespace engine;

namespace {

constexpr Seconds SHORTEST_FADE = 0.001f;

Tween Fade(PooledSound& sound, float to, Seconds time) {
    AudioSource& source = sound.source;
    return tween::Value(
        sound.fadeTween, [&source] { return source.Volume(); }, [&source](float volume) { source.SetVolume(volume); },
        to, time);
}

} // namespace

CustomizableSound::CustomizableSound(PooledSound& sound) : _source(sound) {}

bool CustomizableSound::IsPlaying() const {
    return _source && _source->source.IsPlaying();
}

float CustomizableSound::Volume() const {
    return _source ? _source->source.Volume() : 0;
}

const CustomizableSound& CustomizableSound::SetVolume(float volume) const {
    if (_source) {
        _source->source.SetVolume(volume);
    }
    return *this;
}

const CustomizableSound& CustomizableSound::SetPitch(float pitch) const {
    if (_source) {
        _source->source.SetPitch(pitch);
    }
    return *this;
}

const CustomizableSound& CustomizableSound::SetLooping(bool isLooping) const {
    if (_source) {
        _source->source.SetLooping(isLooping);
    }
    return *this;
}

const CustomizableSound& CustomizableSound::SetPosition(Vec3 position) const {
    if (_source) {
        _source->source.GetNode().SetPosition(position);
        _source->source.SetSpatial(true);
    }
    return *this;
}

const CustomizableSound& CustomizableSound::SetTimeSamples(int samples) const {
    if (_source) {
        AudioSourceExtensions::SetTimeSamples(_source->source, samples);
    }
    return *this;
}

const CustomizableSound& CustomizableSound::SetFadeInOut(float time) const {
    if (time <= SHORTEST_FADE || !IsPlaying()) {
        return *this;
    }
    PooledSound& sound = *_source;
    const float target = sound.source.Volume();
    const Seconds hold = std::max(sound.source.Clip()->Length() - 2 * time, 0.0f);
    sound.fadeTween.Renew();
    sound.source.SetVolume(0);
    Fade(sound, target, time).OnComplete([&sound, time, hold] { Fade(sound, 0, time).SetDelay(hold); });
    return *this;
}

void CustomizableSound::Stop() const {
    if (_source) {
        _source->fadeTween.Renew();
        _source->source.SetLooping(false);
        _source->source.Stop();
    }
}

} // namespace lumbrook
