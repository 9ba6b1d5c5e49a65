/*
 * Passes restyling calls on to one trail until its flight completes, and keeps the completion
 * handlers and sound beside it. The setters go through With, which drops the change once the trail
 * reference is empty. CompleteAndClear ends the link by raising the handlers and then resetting
 * the state.
 */
#include "game/foundation/effects/trails/trail_customization.hpp"

#include "engine/core/random.hpp"

namespace lumbrook {

const TrailCompleteSound TrailCustomization::DEFAULT_SOUND_VALUE{nullptr, MixerGroup::Master};

TrailCustomization::TrailCustomization(Trail* trail) : _trail(trail) {}

template <class Change>
const TrailCustomization& TrailCustomization::With(Change change) const {
    if (!IsCompleted()) {
        change(*_trail);
    }
    return *this;
}

bool TrailCustomization::IsCompleted() const {
    return !_trail;
}

const TrailCustomization& TrailCustomization::SetTarget(engine::ui::RectTransform& target) const {
    return With([&](Trail& trail) { trail.SetTarget(&target); });
}

const TrailCustomization& TrailCustomization::SetCustomSprite(engine::Sprite sprite) const {
    return With([&](Trail& trail) { trail.SetCustomSprite(std::move(sprite)); });
}

const TrailCustomization& TrailCustomization::SetScale(float scale) const {
    return With([&](Trail& trail) { trail.SetScale(scale); });
}

const TrailCustomization& TrailCustomization::SetTrailLength(engine::Seconds length) const {
    return With([&](Trail& trail) { trail.SetTrailLength(length); });
}

const TrailCustomization& TrailCustomization::ToggleGlow(bool on) const {
    return With([&](Trail& trail) { trail.ToggleGlow(on); });
}

const TrailCustomization& TrailCustomization::SetCustomCompleteSound(TrailCompleteSound sound) const {
    return With([&](Trail&) { _completeSound = sound; });
}

const INonTargetTrailCustomization& INonTargetTrailCustomization::SetCustomCompleteSound(PackSound sound) const {
    const ClipList clips = sound.Clips();
    // Without clips the pair holds a null clip and the pack's group, which equals the default just
    // when that group is Master.
    return SetCustomCompleteSound({clips.empty() ? nullptr : engine::Random::Pick(clips), sound.pack->MixerGroup()});
}

const TrailCustomization& TrailCustomization::OnComplete(engine::Owner owner,
                                                         OnCustomTrailSequenceComplete callback) const {
    // A handler added after completion is dropped and never runs.
    return With([&](Trail&) { Completed.Subscribe(owner, std::move(callback)); });
}

bool TrailCustomization::TryGetCustomCompleteSound(TrailCompleteSound& sound) const {
    sound = _completeSound;
    return sound != DEFAULT_SOUND_VALUE;
}

void TrailCustomization::CompleteAndClear(int index, engine::Vec3 targetPosition) const {
    // Handlers go first because they may still read the custom sound or use the setters. Were the
    // trail and sound cleared earlier, those setters would do nothing and
    // TryGetCustomCompleteSound would return false.
    Completed.Raise(index, targetPosition, *this);
    Completed.Clear();
    _trail = nullptr;
    _completeSound = DEFAULT_SOUND_VALUE;
}

} // namespace lumbrook
