#include "game/foundation/effects/trails/trail_customization.hpp"

#include "engine/core/event.hpp"
#include "engine/core/random.hpp"

namespace lumbrook {

struct TrailCustomization::Flight {
    engine::Ref<Trail> trail;
    engine::Event<int, engine::Vec3, const INonTargetTrailCustomization&> completed;
    TrailCompleteSound completeSound = DEFAULT_SOUND_VALUE;
};

const TrailCompleteSound TrailCustomization::DEFAULT_SOUND_VALUE{nullptr, MixerGroup::Master};

TrailCustomization::TrailCustomization(Trail* trail) : _flight(std::make_shared<Flight>()) {
    _flight->trail = trail;
}

template <class Change>
const TrailCustomization& TrailCustomization::With(Change change) const {
    if (!IsCompleted()) {
        change(*_flight->trail);
    }
    return *this;
}

bool TrailCustomization::IsCompleted() const {
    return !_flight->trail;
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
    return With([&](Trail&) { _flight->completeSound = sound; });
}

const INonTargetTrailCustomization& INonTargetTrailCustomization::SetCustomCompleteSound(PackSound sound) const {
    const ClipList clips = sound.Clips();
    return SetCustomCompleteSound({clips.empty() ? nullptr : engine::Random::Pick(clips), sound.pack->MixerGroup()});
}

const TrailCustomization& TrailCustomization::OnComplete(engine::Owner owner,
                                                         OnCustomTrailSequenceComplete callback) const {
    return With([&](Trail&) { _flight->completed.Subscribe(owner, std::move(callback)); });
}

bool TrailCustomization::TryGetCustomCompleteSound(TrailCompleteSound& sound) const {
    sound = _flight->completeSound;
    return sound != DEFAULT_SOUND_VALUE;
}

void TrailCustomization::CompleteAndClear(int index, engine::Vec3 targetPosition) const {
    _flight->completed.Raise(index, targetPosition, *this);
    _flight->completed.Clear();
    _flight->trail = nullptr;
    _flight->completeSound = DEFAULT_SOUND_VALUE;
}

} // namespace lumbrook
