#include "game/foundation/effects/trails/trail_customization.hpp"

#include "engine/core/event.hpp"

namespace lumbrook {

struct TrailCustomization::Flight {
    engine::Ref<Trail> trail;
    engine::Event<int, engine::Vec3, const TrailCustomization&> completed;
    std::optional<PackSound> completeSound;
};

TrailCustomization::TrailCustomization(Trail* trail) : _flight(std::make_shared<Flight>()) {
    _flight->trail = trail;
}

template <class Change>
TrailCustomization TrailCustomization::With(Change change) const {
    if (!IsCompleted()) {
        change(*_flight->trail);
    }
    return *this;
}

bool TrailCustomization::IsCompleted() const {
    return !_flight->trail;
}

TrailCustomization TrailCustomization::SetTarget(engine::ui::RectTransform& target) const {
    return With([&](Trail& trail) { trail.SetTarget(&target); });
}

TrailCustomization TrailCustomization::SetCustomSprite(engine::Sprite sprite) const {
    return With([&](Trail& trail) { trail.SetCustomSprite(std::move(sprite)); });
}

TrailCustomization TrailCustomization::SetScale(float scale) const {
    return With([&](Trail& trail) { trail.SetScale(scale); });
}

TrailCustomization TrailCustomization::SetTrailLength(engine::Seconds length) const {
    return With([&](Trail& trail) { trail.SetTrailLength(length); });
}

TrailCustomization TrailCustomization::ToggleGlow(bool on) const {
    return With([&](Trail& trail) { trail.ToggleGlow(on); });
}

TrailCustomization TrailCustomization::SetCustomCompleteSound(PackSound sound) const {
    return With([&](Trail&) { _flight->completeSound = sound; });
}

TrailCustomization TrailCustomization::OnComplete(engine::Owner owner, OnCustomTrailSequenceComplete callback) const {
    return With([&](Trail&) { _flight->completed.Subscribe(owner, std::move(callback)); });
}

std::optional<PackSound> TrailCustomization::TryGetCustomCompleteSound() const {
    return _flight->completeSound;
}

void TrailCustomization::CompleteAndClear(int index, engine::Vec3 targetPosition) const {
    _flight->completed.Raise(index, targetPosition, *this);
    _flight->completed.Clear();
    _flight->trail = nullptr;
    _flight->completeSound.reset();
}

} // namespace lumbrook
