#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace lumbrook {

struct PooledSound;

/// A weak handle through which a caller keeps adjusting one playing sound. Copies control the same sound. Every call
/// is safe, and does nothing once the sound has gone back to the pool or on a handle that never had one.
class CustomizableSound {
public:
    CustomizableSound() = default;

    /// Whether the handle was given a sound, even one that has ended since.
    explicit operator bool() const { return _source.Id() != engine::ObjectId{}; }
    bool IsPlaying() const;
    float Volume() const;

    const CustomizableSound& SetVolume(float volume) const;
    const CustomizableSound& SetPitch(float pitch) const;
    const CustomizableSound& SetLooping(bool isLooping) const;
    const CustomizableSound& SetPosition(engine::Vec3 position) const;
    const CustomizableSound& SetTimeSamples(int samples) const;
    /// Fades in to the current volume, and out again so as to end with the clip; each takes `time` seconds.
    const CustomizableSound& SetFadeInOut(float time) const;
    void Stop() const;

private:
    friend class SoundManager;

    explicit CustomizableSound(PooledSound& sound);

    engine::Ref<PooledSound> _source;
};

} // namespace lumbrook
