#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <memory>

namespace engine {
class AudioSource;
}

namespace lumbrook {

/// The handle through which a caller keeps adjusting one playing sound. The sound service holds it while its source
/// is in use; a caller may hold it longer, and from the moment the source goes back to the pool every call on it
/// does nothing.
class CustomizableSound {
public:
    CustomizableSound(const CustomizableSound&) = delete;
    CustomizableSound& operator=(const CustomizableSound&) = delete;
    ~CustomizableSound();

    /// The source exists and is playing.
    bool IsPlaying() const;
    /// 0 without a source.
    float Volume() const;

    CustomizableSound& SetVolume(float volume);
    CustomizableSound& SetPitch(float pitch);
    CustomizableSound& SetLooping(bool isLooping);
    /// Heard from its place in the world.
    CustomizableSound& SetPosition(engine::Vec3 position);
    CustomizableSound& SetTimeSamples(int samples);
    /// Fades in to the current volume, and out again so as to end with the clip; each takes `time` seconds.
    CustomizableSound& SetFadeInOut(float time);
    /// The source stays assigned until the pool takes it back in its next pass.
    void Stop();
    /// Stops the sound and lets go of its source, for the pool.
    void Clear();

private:
    friend class SoundManager;

    explicit CustomizableSound(engine::AudioSource& source);

    engine::Ref<engine::AudioSource> _source;
    /// Owns the running fade in or out, so that `Stop` can end it.
    engine::Lifetime _fadeTween;
};

} // namespace lumbrook
