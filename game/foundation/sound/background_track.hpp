#pragma once

#include "engine/audio/audio_source.hpp"

#include <functional>

namespace lumbrook {

/// A looping source for music or ambience, on which clips come and go by fades.
class BackgroundTrack final : public engine::Component {
public:
    explicit BackgroundTrack(engine::AudioGroup& group);

    engine::AudioSource& Source() const { return _source; }
    /// Fades the old clip out, then this one in. The clip that is playing is left alone, even on its way out.
    void Play(const engine::AudioClip* clip);
    void Stop();

private:
    void Replace(const engine::AudioClip* clip);
    void FadeTo(float volume, std::function<void()> then = {});

    engine::AudioSource& _source;
};

} // namespace lumbrook
