#pragma once

#include "engine/core/event.hpp"
#include "engine/skeleton/animation.hpp"

#include <memory>
#include <string_view>

namespace engine {

/// The state behind a `TrackEntry`.
struct TrackPlayback {
    const Animation* animation = nullptr;
    bool loop = false;
    float time = 0;
    float timeScale = 1;
    float alpha = 1;
    float mixTime = 0;
    float mixDuration = 0;
    float delay = 0;
    /// The time of the entry ahead at which this one takes over when it has no delay.
    float handOver = 0;
    /// Set while its delay runs on a track that had nothing to follow.
    bool waiting = false;
    bool started = false;
    /// Replaced or cleared: it may still fade out, but raises nothing more.
    bool retired = false;
    std::shared_ptr<TrackPlayback> fadingOut;

    Event<> Started;
    Event<> Completed;
    Event<std::string_view> Cued;

    float Duration() const { return animation ? animation->duration : 0; }
};

} // namespace engine
