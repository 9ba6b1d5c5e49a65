/*
 * Plays animations on numbered tracks. Each track holds its newest playback, which owns a chain of
 * older ones still fading out, and a queue of those to come. Play and PlayEmpty put a playback on
 * top of the chain, Queue and QueueEmpty set it behind the others. Advance moves time, raises
 * callbacks and starts queued playbacks when they are due; Apply only reads this state and blends
 * each chain into the pose, track by track.
 */
#include "engine/skeleton/animation_state.hpp"

#include "engine/core/log.hpp"
#include "engine/skeleton/track_playback.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace engine {
namespace {

// Bounds the cost of a figure that is told to play again and again within one cross-fade.
constexpr int MAX_FADING = 4;

std::shared_ptr<TrackPlayback> NewEmpty(float mixDuration) {
    auto playback = std::make_shared<TrackPlayback>();
    playback->mixDuration = mixDuration;
    return playback;
}

// Whole loops behind `time`: 5 seconds into a loop of 2 gives 2. One-shots and animations without
// a duration stay in loop 0, which also avoids dividing by zero.
float LoopsDone(const TrackPlayback& playback, float time) {
    return playback.loop && playback.Duration() > 0 ? std::floor(time / playback.Duration()) : 0;
}

void TakeOver(std::shared_ptr<TrackPlayback>& current, std::shared_ptr<TrackPlayback> next) {
    if (current) {
        current->retired = true;
        // One still waiting for its delay has not been shown, so there is nothing to fade from.
        next->fadingOut = current->waiting ? nullptr : current;
    }
    current = std::move(next);
    // Keeps the new playback and up to four older ones; whatever lies deeper is let go.
    TrackPlayback* oldest = current.get();
    for (int depth = 0; depth < MAX_FADING && oldest->fadingOut; ++depth) {
        oldest = oldest->fadingOut.get();
    }
    oldest->fadingOut.reset();
}

void AdvanceFades(TrackPlayback& newest, float seconds) {
    for (TrackPlayback* playback = &newest; playback; playback = playback->fadingOut.get()) {
        playback->mixTime += seconds;
        if (playback->mixTime >= playback->mixDuration) {
            // Once a fade is complete the older playbacks no longer contribute, so the rest of the
            // chain goes.
            playback->fadingOut.reset();
        } else if (playback->fadingOut) {
            // Time is moved without RaisePassed, so a fading animation keeps moving but raises
            // nothing.
            playback->fadingOut->time += seconds * playback->fadingOut->timeScale;
        }
    }
}

/// Raises the events and completions from `from` up to the playback's time; `from` itself counts only at the start.
void RaisePassed(TrackPlayback& playback, float from, bool isFirstStep) {
    const float to = playback.time;
    // `retired` is checked for each moment, because a callback may replace the playback half-way
    // through. Leaving out `from` keeps an event on the border of two steps from being raised
    // twice.
    const auto isPassed = [&](float moment) {
        return !playback.retired && moment <= to && (moment > from || (isFirstStep && moment == from));
    };
    const int lastLoop = static_cast<int>(LoopsDone(playback, to));
    // With a duration of 1 and a step from 0.9 to 2.1, loops 0 to 2 are visited: an event at 0.5
    // is raised once, for 1.5, and Completed twice, after loops 0 and 1.
    for (int loop = static_cast<int>(LoopsDone(playback, from)); loop <= lastLoop; ++loop) {
        const float loopStart = static_cast<float>(loop) * playback.Duration();
        if (playback.animation) {
            for (const Animation::Cue& cue : playback.animation->events) {
                if (isPassed(loopStart + cue.seconds)) {
                    playback.Cued.Raise(cue.name);
                }
            }
        }
        const bool loops = playback.loop && playback.Duration() > 0;
        if (loops ? loop < lastLoop && !playback.retired : isPassed(playback.Duration())) {
            playback.Completed.Raise();
        }
    }
}

void Step(TrackPlayback& playback, float seconds) {
    const bool isFirstStep = !std::exchange(playback.started, true);
    if (isFirstStep) {
        playback.Started.Raise();
    }
    const float from = playback.time;
    playback.time += seconds * playback.timeScale;
    AdvanceFades(playback, seconds);
    RaisePassed(playback, from, isFirstStep);
}

void ApplyOwn(const TrackPlayback& playback, Pose& pose) {
    if (playback.animation && !playback.waiting) {
        const float time = playback.time - LoopsDone(playback, playback.time) * playback.Duration();
        playback.animation->Apply(pose, time, playback.alpha);
    }
}

void ApplyFaded(const TrackPlayback& playback, Pose& pose, std::size_t depth = 0) {
    if (!playback.fadingOut || playback.mixTime >= playback.mixDuration) {
        ApplyOwn(playback, pose);
        return;
    }
    // One for each fade within a fade; they keep their memory.
    static std::deque<Pose> scratch;
    // A deque, because emplace_back in the deeper calls must not move the poses that outer calls
    // still refer to. It is shared by all states, so calls to Apply must not overlap.
    Pose& own = depth < scratch.size() ? scratch[depth] : scratch.emplace_back();
    // Both sides start from what the lower tracks left. An empty playback leaves its copy like
    // that, which is how it fades a track out.
    own = pose;
    ApplyOwn(playback, own);
    ApplyFaded(*playback.fadingOut, pose, depth + 1);
    pose.BlendTowards(own, playback.mixTime / playback.mixDuration);
}

} // namespace

AnimationState::~AnimationState() = default;

TrackEntry AnimationState::Play(int track, std::string_view animation, bool loop) {
    const auto playback = NewPlayback(animation, loop);
    return playback ? Replace(track, playback) : TrackEntry();
}

TrackEntry AnimationState::Queue(int track, std::string_view animation, bool loop, float delay) {
    const auto playback = NewPlayback(animation, loop);
    return playback ? Append(track, playback, delay) : TrackEntry();
}

TrackEntry AnimationState::PlayEmpty(int track, float mixDuration) {
    return Replace(track, NewEmpty(mixDuration));
}

TrackEntry AnimationState::QueueEmpty(int track, float mixDuration, float delay) {
    return Append(track, NewEmpty(mixDuration), delay);
}

void AnimationState::Clear(int track) {
    Track& cleared = _tracks.at(track);
    if (cleared.current) {
        // A step under way may still hold the playback; the flag stops its events and its
        // handover.
        cleared.current->retired = true;
    }
    cleared = {};
}

void AnimationState::ClearAll() {
    for (int track = 0; track < TRACK_COUNT; ++track) {
        Clear(track);
    }
}

TrackEntry AnimationState::Current(int track) const {
    return TrackEntry(_tracks.at(track).current);
}

bool AnimationState::IsPlaying(int track, std::string_view animation) const {
    const auto& current = _tracks.at(track).current;
    return current && current->animation && current->animation->name == animation;
}

void AnimationState::Advance(float seconds) {
    for (Track& track : _tracks) {
        if (track.current) {
            AdvanceTrack(track, seconds);
        }
    }
}

void AnimationState::Apply(Pose& pose) const {
    for (const Track& track : _tracks) {
        if (track.current) {
            ApplyFaded(*track.current, pose);
        }
    }
}

std::shared_ptr<TrackPlayback> AnimationState::NewPlayback(std::string_view animation, bool loop) const {
    const Animation* found = _rig.FindAnimation(animation);
    if (!found) {
        Log::Error("The rig {} has no animation {}", _rig.name, animation);
        return nullptr;
    }
    auto playback = NewEmpty(_rig.defaultMix);
    // Points into the rig, which must outlive the playback and keep its animations in place.
    playback->animation = found;
    playback->loop = loop;
    return playback;
}

TrackEntry AnimationState::Replace(int track, const std::shared_ptr<TrackPlayback>& playback) {
    _tracks.at(track).queue.clear();
    TakeOver(_tracks.at(track).current, playback);
    return TrackEntry(playback);
}

TrackEntry AnimationState::Append(int track, const std::shared_ptr<TrackPlayback>& playback, float delay) {
    auto& [current, queue] = _tracks.at(track);
    playback->delay = delay;
    if (current) {
        const TrackPlayback& ahead = queue.empty() ? *current : *queue.back();
        // The end of the loop that the entry ahead is in: 5 seconds into a loop of 2 gives (2 + 1)
        // * 2 = 6.
        playback->handOver = (LoopsDone(ahead, ahead.time) + 1) * ahead.Duration();
        queue.push_back(playback);
    } else {
        // On an empty track it becomes current at once, but shows and raises nothing until the
        // delay is over.
        playback->waiting = delay > 0;
        current = playback;
    }
    return TrackEntry(playback);
}

void AnimationState::AdvanceTrack(Track& track, float seconds) {
    // A callback may clear the track, so the playback is held for the length of its step.
    const std::shared_ptr<TrackPlayback> playback = track.current;
    if (!playback->started && playback->delay > 0) {
        playback->delay -= seconds;
        playback->waiting = playback->delay > 0;
        if (playback->waiting) {
            return;
        }
        // Only the time beyond the delay is played: a step of 0.5 with 0.3 left to wait plays 0.2.
        seconds = -playback->delay;
    }
    Step(*playback, seconds);
    // A callback has replaced or cleared this playback, so the track is no longer its to change.
    if (playback->retired) {
        return;
    }
    if (track.queue.empty()) {
        // An empty playback is done when nothing is left to fade; while others are queued it
        // stays, as their times count from it.
        if (!playback->animation && !playback->fadingOut) {
            track.current.reset();
        }
        return;
    }
    const std::shared_ptr<TrackPlayback> next = track.queue.front();
    // A handover at 2 with a delay of -0.5 is due at 1.5.
    const float due = next->delay > 0 ? next->delay : std::max(0.0f, next->handOver + next->delay);
    if (playback->time >= due) {
        const float overshoot = playback->timeScale > 0 ? (playback->time - due) / playback->timeScale : 0;
        track.queue.erase(track.queue.begin());
        // The delay has been used up, and would otherwise be waited for again in the call below.
        next->delay = 0;
        TakeOver(track.current, next);
        // An entry queued long after a one-shot ended finds a large overshoot, so it gets no more
        // than this step. The call may run through several short entries, each taking one off the
        // queue.
        AdvanceTrack(track, std::min(overshoot, seconds));
    }
}

} // namespace engine
