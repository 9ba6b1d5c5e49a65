/*
 * Reads and changes a playback through a weak handle. Every access goes through Lock, which yields
 * nothing once the playback is gone or retired; getters then return zero or null and setters do
 * nothing. Setters and subscriptions return a copy of the handle, so calls can be chained even on
 * a dead one.
 */
#include "engine/skeleton/track_entry.hpp"

#include "engine/skeleton/track_playback.hpp"

namespace engine {

const Animation* TrackEntry::GetAnimation() const {
    const auto playback = Lock();
    return playback ? playback->animation : nullptr;
}

float TrackEntry::Duration() const {
    const Animation* animation = GetAnimation();
    return animation ? animation->duration : 0;
}

float TrackEntry::TrackTime() const {
    return Get(&TrackPlayback::time);
}

float TrackEntry::TimeScale() const {
    return Get(&TrackPlayback::timeScale);
}

float TrackEntry::Alpha() const {
    return Get(&TrackPlayback::alpha);
}

bool TrackEntry::IsComplete() const {
    // Time is not wrapped at the end of a loop: 5 seconds into a 2-second animation still counts
    // as complete. A dead handle compares 0 with 0 and is complete too, as is an entry without an
    // animation at time 0.
    return TrackTime() >= Duration();
}

TrackEntry TrackEntry::SetTrackTime(float seconds) const {
    return Set(&TrackPlayback::time, seconds);
}

TrackEntry TrackEntry::SetTimeScale(float scale) const {
    return Set(&TrackPlayback::timeScale, scale);
}

TrackEntry TrackEntry::SetAlpha(float alpha) const {
    return Set(&TrackPlayback::alpha, alpha);
}

TrackEntry TrackEntry::SetMixDuration(float seconds) const {
    return Set(&TrackPlayback::mixDuration, seconds);
}

TrackEntry TrackEntry::SetMixTime(float seconds) const {
    return Set(&TrackPlayback::mixTime, seconds);
}

TrackEntry TrackEntry::SetDelay(float seconds) const {
    return Set(&TrackPlayback::delay, seconds);
}

TrackEntry TrackEntry::OnStart(Owner owner, std::function<void()> callback) const {
    if (const auto playback = Lock()) {
        playback->Started.Subscribe(owner, std::move(callback));
    }
    return *this;
}

TrackEntry TrackEntry::OnComplete(Owner owner, std::function<void()> callback) const {
    if (const auto playback = Lock()) {
        playback->Completed.Subscribe(owner, std::move(callback));
    }
    return *this;
}

TrackEntry TrackEntry::OnEvent(Owner owner, std::function<void(std::string_view)> callback) const {
    if (const auto playback = Lock()) {
        playback->Cued.Subscribe(owner, std::move(callback));
    }
    return *this;
}

std::shared_ptr<TrackPlayback> TrackEntry::Lock() const {
    auto playback = _playback.lock();
    // Expiry alone is not enough: a retired playback can still be held by its successor's
    // fadingOut, and the handle must already be dead by then.
    return playback && !playback->retired ? playback : nullptr;
}

// Takes a pointer to a member, so that one function serves all float fields. The value is stored
// as given, with no clamping.
TrackEntry TrackEntry::Set(float TrackPlayback::*field, float value) const {
    if (const auto playback = Lock()) {
        (*playback).*field = value;
    }
    return *this;
}

float TrackEntry::Get(float TrackPlayback::*field) const {
    const auto playback = Lock();
    return playback ? (*playback).*field : 0;
}

} // namespace engine
