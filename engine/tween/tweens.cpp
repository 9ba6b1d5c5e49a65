/*
 * Starts, stops and steps tweens by way of one shared list, `Timeline::Playing()`. Factories such
 * as `Sequence`, `Delay` and `Value` all go through `Custom`, while killing, completing and
 * querying walk the list and pick timelines by target or number. A killed timeline stays in the
 * list, skipped as no longer live, until `Update` has advanced the rest and sweeps it out.
 */
#include "engine/tween/tweens.hpp"

#include "engine/tween/timeline.hpp"

namespace engine::tween {
namespace {

class SparedMark final : public Component {};

// A target may be a component or a node, so both casts are tried; a target that is neither is not
// spared.
bool IsSpared(const Tracked* target) {
    const auto* component = dynamic_cast<const Component*>(target);
    const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(target);
    return node && node->GetInParents<SparedMark>();
}

/// Visits the live timelines that exist now; `visit` may make and kill others.
template <class Visit>
void ForEachPlaying(Visit visit) {
    auto& playing = Timeline::Playing();
    // The count is taken beforehand, so timelines that `visit` appends wait for the next pass.
    // Indices stay valid when the list grows, where iterators would not.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (playing[i] && playing[i]->IsLive()) {
            visit(*playing[i]);
        }
    }
}

template <class Visit>
void ForEachOf(const Target& target, Visit visit) {
    ForEachPlaying([&](Timeline& timeline) {
        if (timeline.Target().Id() == target.object.Id()) {
            visit(timeline);
        }
    });
}

} // namespace

Tween Custom(Target target, Seconds duration, std::function<std::function<void(float)>()> begin) {
    return Tween(Timeline::Create(target.object, duration, std::move(begin)));
}

Tween Sequence(Target target) {
    return Custom(target, 0, nullptr).SetEase(Ease::Linear);
}

Tween Delay(Target target, Seconds delay, Tween::Callback callback) {
    return Custom(target, delay, nullptr).OnStepComplete(std::move(callback));
}

Tween Value(Target target, float from, float to, Seconds duration, std::function<void(float)> set) {
    // The constant getter picks the template overload. From 2 to 6, a progress of 0.25 sets 3 and
    // a progress of 1 exactly 6.
    return Value(
        target, [from] { return from; }, std::move(set), to, duration);
}

void Kill(Target target) {
    ForEachOf(target, [](Timeline& timeline) { timeline.Kill(); });
}

void KillById(int id) {
    ForEachPlaying([id](Timeline& timeline) {
        if (timeline.Number() == id) {
            timeline.Kill();
        }
    });
}

void KillAll() {
    ForEachPlaying([](Timeline& timeline) {
        if (!IsSpared(timeline.Target().Get())) {
            timeline.Kill();
        }
    });
}

void Spare(Node& root) {
    root.GetOrAdd<SparedMark>();
}

void Complete(Target target) {
    ForEachOf(target, [](Timeline& timeline) { timeline.Complete(); });
}

bool IsTweening(Target target) {
    bool found = false;
    // A timeline can be live and already complete; such a one does not count.
    ForEachOf(target, [&found](const Timeline& timeline) { found = found || !timeline.IsComplete(); });
    return found;
}

void Update() {
    ForEachPlaying([](Timeline& timeline) { timeline.Advance(); });
    // Erasing waits until the pass is over, because `ForEachPlaying` needs every index to stay
    // put.
    std::erase_if(Timeline::Playing(), [](const auto& timeline) { return !timeline || !timeline->IsLive(); });
}

void Shutdown() {
    // The list is emptied before the old timelines are destroyed, so whatever their destructors
    // run finds no timelines in it.
    std::exchange(Timeline::Playing(), {});
}

} // namespace engine::tween
