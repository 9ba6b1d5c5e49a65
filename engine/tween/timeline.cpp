/*
 * Plays tweens and sequences by seeking them to a time. `Advance` adds the frame's length to the
 * clock and, once the delay is over, goes through `PlayTo` to `Seek`, which shows the right loop
 * and seeks the children in turn. Children therefore have no running clock of their own. Callbacks
 * may kill, complete or restart the timeline at any step, so `IsLive` is asked again after them.
 */
#include "engine/tween/timeline.hpp"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/log.hpp"

namespace engine {
namespace {

/// Absorbs rounding, so that a tween of a whole number of frames takes exactly that many.
constexpr double TOLERANCE = 1e-5;
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

constinit int lastNumber = 0;

} // namespace

// Numbers run from 1 to the largest int and then start at 1 again, so 0 stays free for dead
// handles.
Timeline::Timeline(Ref<const Tracked> target, Seconds duration, std::function<Applier()> begin)
    : _target(target), _begin(std::move(begin)), _number(lastNumber % std::numeric_limits<int>::max() + 1),
      _duration(duration > 0 ? duration : 0) {
    lastNumber = _number;
}

Timeline& Timeline::Create(Ref<const Tracked> target, Seconds duration, std::function<Applier()> begin) {
    return *Playing().emplace_back(new Timeline(target, duration, std::move(begin)));
}

// Never destroyed, so the list can still be used while other statics are torn down.
std::vector<std::unique_ptr<Timeline>>& Timeline::Playing() {
    static auto* playing = new std::vector<std::unique_ptr<Timeline>>;
    return *playing;
}

void Timeline::Advance() {
    if (settings.paused || _complete) {
        return;
    }
    _clock += (settings.unscaled ? Time::UnscaledDelta() : Time::Delta()) * settings.timeScale;
    if (_clock >= settings.delay - TOLERANCE) {
        // The clock may be short of the delay by the tolerance, hence the floor at 0.
        PlayTo(std::max(_clock - settings.delay, 0.0));
    }
}

void Timeline::Kill() {
    if (_inSequence || !Id().IsAlive()) {
        return;
    }
    // Asked before `Drop`, which expires the timeline and would make this false.
    const bool wasLive = IsLive();
    Drop();
    if (wasLive) {
        Guarded([this] { CallOnce(settings.onKill); });
    }
}

void Timeline::Complete() {
    if (!_inSequence && !_complete && TotalLength() != ENDLESS) {
        PlayTo(TotalLength());
    }
}

// `_started` stays set, so neither `onStart` nor the reading of start values happens again. The
// zeroed clock makes the delay count anew.
void Timeline::Restart() {
    if (!_inSequence) {
        Rewind();
        _clock = 0;
        settings.paused = false;
    }
}

void Timeline::Drop() {
    Expire();
    for (const Placed& child : _children) {
        child.timeline->Drop();
    }
}

// Moves the child out of `Playing`, leaving an empty slot there so that the list keeps its size. A
// child that already sits in a sequence is not found in the list, and so is refused.
void Timeline::Place(Seconds at, Timeline& child) {
    const auto slot = std::ranges::find(Playing(), &child, &std::unique_ptr<Timeline>::get);
    if (slot == Playing().end() || &child == this || _started) {
        Log::Error("Only a free tween can be put in a sequence, and only before that starts");
        return;
    }
    child._inSequence = true;
    at += child.settings.delay;
    // An endless child plays for as long as the others make the sequence last.
    const double length = child.TotalLength() == ENDLESS ? child._duration : child.TotalLength();
    // Placed at 2 with a delay of 0.5 and three loops of 1 second, a child makes the sequence last
    // at least 5.5.
    _duration = std::max(_duration, static_cast<Seconds>(at + length));
    _children.insert(std::ranges::upper_bound(_children, at, {}, &Placed::at), {at, std::move(*slot)});
}

void Timeline::Append(Timeline& child) {
    // Noted before `Place` moves the end, as `Tween::Join` starts at this point.
    _lastAppendedAt = _duration;
    Place(_duration, child);
}

void Timeline::Extend(Seconds interval) {
    _lastAppendedAt = _duration;
    _duration += std::max(interval, 0.0F);
}

// A timeline of length 0 is never endless, whatever its loops; `Seek` then treats it as being at
// its end and does not divide by the duration.
double Timeline::TotalLength() const {
    return settings.loops < 0 && _duration > 0 ? ENDLESS : double{_duration} * std::max(settings.loops, 1);
}

void Timeline::PlayTo(double time) {
    try {
        // Children are sought directly, not through `PlayTo`, so their exceptions end the whole
        // sequence here, and finished children stay alive for the next loop.
        Seek(time);
    } catch (...) {
        Log::CurrentException();
        Kill();
    }
    // Ending by itself is also a kill, so `onKill` follows `onComplete`.
    if (_complete) {
        Kill();
    }
}

void Timeline::Seek(double time) {
    const bool atEnd = time >= TotalLength() - TOLERANCE;
    // Nothing to do when it already stands at the end or before the start; this keeps a sequence
    // from completing a finished child again on each frame.
    if (!IsLive() || (atEnd && _complete) || (time < -TOLERANCE && _time < 0)) {
        return;
    }
    if (!std::exchange(_started, true)) {
        Notify(settings.onStart);
        if (_begin && IsLive()) {
            _apply = _begin();
        }
    }
    _complete = false;
    if (time < -TOLERANCE) {
        Rewind();
        return;
    }
    _time = atEnd ? TotalLength() : std::max(time, 0.0);
    // With a duration of 2, time 5 is loop 2 at share 0.5. The end of three loops is loop 2 at
    // share 1, not loop 3 at share 0.
    const int loop = atEnd ? std::max(settings.loops, 1) - 1 : static_cast<int>(_time / _duration);
    CrossLoopsUpTo(loop);
    ShowLoopAt(atEnd ? 1 : static_cast<float>(_time / _duration - loop));
    Notify(settings.onUpdate);
    // A callback may have restarted or completed it meanwhile.
    if (atEnd && _time >= 0 && !_complete) {
        _complete = true;
        Notify(settings.onStepComplete);
        Notify(settings.onComplete);
    }
}

// A long frame may span several loops. Showing the end of each lets children finish and
// `onStepComplete` run once per loop. Moving backwards just sets the number.
void Timeline::CrossLoopsUpTo(int loop) {
    for (; _loop < loop && IsLive(); ++_loop) {
        ShowLoopAt(1);
        Notify(settings.onStepComplete);
        if (settings.loopType == LoopType::Restart) {
            // A position before the start rewinds the children, so that they can play and complete
            // again.
            MoveChildrenTo(-1);
        }
    }
    _loop = loop;
}

void Timeline::ShowLoopAt(float share) {
    if (!IsLive()) {
        return;
    }
    // Odd loops run backwards: share 0.25 of loop 1 shows 0.75.
    if (settings.loopType == LoopType::Yoyo && _loop % 2 == 1) {
        share = 1 - share;
    }
    const float eased = settings.curve ? settings.curve->Evaluate(share * settings.curve->EndTime())
                        : share == 1   ? 1
                                       : Evaluate(settings.ease, share, settings.overshoot, settings.period);
    if (_apply) {
        _apply(eased);
    }
    // An ease may overshoot for `_apply`, but children are kept within the sequence.
    MoveChildrenTo(Clamp01(eased) * double{_duration});
}

void Timeline::MoveChildrenTo(double position) {
    const auto seek = [this, position](const Placed& child) {
        if (IsLive()) {
            child.timeline->Seek(position - child.at);
        }
    };
    // Backwards, the children go in reverse order, so where several drive one value the earliest
    // is applied last and its start value stands.
    if (position >= std::exchange(_childPosition, position)) {
        std::ranges::for_each(_children, seek);
    } else {
        std::ranges::for_each(_children | std::views::reverse, seek);
    }
}

void Timeline::Rewind() {
    _loop = 0;
    _time = -1;
    _complete = false;
    if (_apply && IsLive()) {
        _apply(0);
    }
    MoveChildrenTo(-1);
}

void Timeline::Notify(const Tween::Callback& callback) const {
    if (callback && IsLive()) {
        // A copy, as the callback may replace itself.
        Guarded(Tween::Callback(callback));
    }
}

} // namespace engine
