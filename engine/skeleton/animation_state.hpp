#pragma once

#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/track_entry.hpp"

#include <array>

namespace engine {

/// What one figure plays: numbered tracks, each with a current animation and a queue. A higher track overrides only
/// what it keys, and a finished one-shot holds its last frame.
class AnimationState {
public:
    static constexpr int TRACK_COUNT = 6;

    explicit AnimationState(const Rig& rig) : _rig(rig) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    /// Replaces what plays and waits on the track, cross-fading from it. An unknown name is logged and gives none.
    TrackEntry Play(int track, std::string_view animation, bool loop);
    /// Plays after the track's last entry. A positive delay counts from that entry's start, or from now on an empty
    /// track; any other is added to the end of that entry, or of its current loop.
    TrackEntry Queue(int track, std::string_view animation, bool loop, float delay = 0);
    /// The empty animation fades the track out, and is itself dropped when that is done.
    TrackEntry PlayEmpty(int track, float mixDuration);
    TrackEntry QueueEmpty(int track, float mixDuration, float delay = 0);
    void Clear(int track);
    void ClearAll();

    TrackEntry Current(int track) const;
    bool IsPlaying(int track, std::string_view animation) const;

    /// Moves time on and runs the callbacks.
    void Advance(float seconds);
    void Apply(Pose& pose) const;

private:
    struct Track {
        std::shared_ptr<TrackPlayback> current;
        std::vector<std::shared_ptr<TrackPlayback>> queue;
    };

    std::shared_ptr<TrackPlayback> NewPlayback(std::string_view animation, bool loop) const;
    TrackEntry Replace(int track, const std::shared_ptr<TrackPlayback>& playback);
    TrackEntry Append(int track, const std::shared_ptr<TrackPlayback>& playback, float delay);
    static void AdvanceTrack(Track& track, float seconds);

    const Rig& _rig;
    std::array<Track, TRACK_COUNT> _tracks;
};

} // namespace engine
