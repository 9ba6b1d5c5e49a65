/*
 * Forwards calls on a weak handle to the `Timeline` behind it. Changes go through `With`, which
 * does nothing for a dead handle and otherwise returns the same handle for chaining. Setters just
 * store settings, which the timeline reads as it plays; the sequence calls hand another tween's
 * timeline over to this one.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/timeline.hpp"

namespace engine {
namespace {

// A timeline of length 0 completes as soon as the sequence reaches its place, which runs the
// callback. It runs again after a rewind, so once per loop in a restarting sequence. Sharing the
// target ends it together with the sequence's target.
Timeline& Instant(const Timeline& sequence, Tween::Callback callback) {
    Timeline& instant = Timeline::Create(sequence.Target(), 0, nullptr);
    instant.settings.onComplete = std::move(callback);
    return instant;
}

} // namespace

Tween::Tween(Timeline& timeline) : _timeline(&timeline) {}

template <class Change>
Tween Tween::With(Change change) const {
    if (Timeline* timeline = _timeline.Get()) {
        // The change may run callbacks that overwrite or destroy this handle.
        const Tween self = *this;
        change(*timeline);
        return self;
    }
    return {};
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    return With([&](Timeline& t) {
        t.settings.ease = ease;
        t.settings.overshoot = overshoot;
        t.settings.period = period;
        // A curve takes precedence over an ease, so a leftover one would hide the new ease.
        t.settings.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](Timeline& t) { t.settings.curve = std::move(curve); });
}

Tween Tween::SetDelay(Seconds delay) const {
    return With([&](Timeline& t) { t.settings.delay = std::max(delay, 0.0F); });
}

// A negative count loops forever, and 0 plays once, like 1.
Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& t) {
        t.settings.loops = count;
        t.settings.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](Timeline& t) { t.settings.unscaled = unscaled; });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](Timeline& t) { t.settings.timeScale = scale; });
}

Tween Tween::SetOwner(Owner owner) const {
    // Only the id is kept, so the tween does not keep its owner alive; it stops being live once
    // the id is dead.
    return With([&](Timeline& t) { t.settings.owner = owner.id; });
}

// There is one callback per event: setting another replaces the one before. The same goes for the
// setters below.
Tween Tween::OnStart(Callback callback) const {
    return With([&](Timeline& t) { t.settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Timeline& t) { t.settings.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Callback callback) const {
    return With([&](Timeline& t) { t.settings.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Timeline& t) { t.settings.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Timeline& t) { t.settings.onKill = std::move(callback); });
}

Tween Tween::Append(Tween tween) const {
    // The nested `With` leaves the sequence unchanged if either handle is dead.
    return With([&](Timeline& t) { tween.With([&](Timeline& child) { t.Append(child); }); });
}

// After a 1 second tween is appended to a 2 second sequence, a joined one starts at 2. Joining
// does not move that point, so several joins start together.
Tween Tween::Join(Tween tween) const {
    return With([&](Timeline& t) { Insert(t.LastAppendedAt(), tween); });
}

Tween Tween::Insert(Seconds at, Tween tween) const {
    return With([&](Timeline& t) { tween.With([&](Timeline& child) { t.Place(at, child); }); });
}

Tween Tween::AppendInterval(Seconds interval) const {
    return With([&](Timeline& t) { t.Extend(interval); });
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback's timeline starts out playing by itself, and `Append` takes it over at once.
    return With([&](Timeline& t) { t.Append(Instant(t, std::move(callback))); });
}

Tween Tween::InsertCallback(Seconds at, Callback callback) const {
    return With([&](Timeline& t) { t.Place(at, Instant(t, std::move(callback))); });
}

void Tween::Kill() const {
    With([](Timeline& t) { t.Kill(); });
}

void Tween::Complete() const {
    With([](Timeline& t) { t.Complete(); });
}

// Holds back `Advance` alone: a paused tween can still be completed or killed, and inside a
// sequence the flag does not stop it.
void Tween::Pause() const {
    With([](Timeline& t) { t.settings.paused = true; });
}

void Tween::Play() const {
    With([](Timeline& t) { t.settings.paused = false; });
}

void Tween::Restart() const {
    With([](Timeline& t) { t.Restart(); });
}

// Also true while the delay is still running.
bool Tween::IsPlaying() const {
    return _timeline && _timeline->IsLive() && !_timeline->settings.paused && !_timeline->IsComplete();
}

int Tween::Id() const {
    return _timeline ? _timeline->Number() : 0;
}

// The duration of a sequence grows as tweens are placed in it.
Seconds Tween::Duration() const {
    return _timeline ? _timeline->Duration() : 0;
}

Seconds Tween::Elapsed() const {
    return _timeline ? _timeline->Elapsed() : 0;
}

} // namespace engine
