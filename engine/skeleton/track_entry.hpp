#pragma once

#include "engine/core/ref.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

struct Animation;
struct TrackPlayback;

/// A weak handle on one animation that plays or waits on a track. It dies when the animation is replaced or cleared;
/// a dead handle reads as none and as complete, and setting anything on it does nothing.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(std::weak_ptr<TrackPlayback> playback) : _playback(std::move(playback)) {}

    explicit operator bool() const { return Lock() != nullptr; }

    /// None for the empty animation.
    const Animation* GetAnimation() const;
    float Duration() const;
    /// Seconds played, at the animation's own pace. It runs on past the end.
    float TrackTime() const;
    float TimeScale() const;
    float Alpha() const;
    /// Whether it has played through at least once.
    bool IsComplete() const;

    TrackEntry SetTrackTime(float seconds) const;
    /// 0 freezes it.
    TrackEntry SetTimeScale(float scale) const;
    /// How strongly it overrides the lower tracks; above 1 exaggerates.
    TrackEntry SetAlpha(float alpha) const;
    /// The length of the cross-fade from what it replaces.
    TrackEntry SetMixDuration(float seconds) const;
    /// How much of that cross-fade is over.
    TrackEntry SetMixTime(float seconds) const;
    /// See `AnimationState::Queue`.
    TrackEntry SetDelay(float seconds) const;

    /// Callbacks run during the rig's update, may change any track, and end with their owner.
    TrackEntry OnStart(Owner owner, std::function<void()> callback) const;
    /// Once for each loop.
    TrackEntry OnComplete(Owner owner, std::function<void()> callback) const;
    TrackEntry OnEvent(Owner owner, std::function<void(std::string_view)> callback) const;

private:
    std::shared_ptr<TrackPlayback> Lock() const;
    TrackEntry Set(float TrackPlayback::*field, float value) const;
    float Get(float TrackPlayback::*field) const;

    std::weak_ptr<TrackPlayback> _playback;
};

} // namespace engine
