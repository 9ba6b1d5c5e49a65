#pragma once

#include "game/foundation/effects/trails/trail.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include <memory>

namespace lumbrook {

/// Restyles one flight of a trail. Copies share that flight and may be kept after it: from the arrival on,
/// `IsCompleted` is true and the setters do nothing, even while the same trail flies for someone else.
class TrailCustomization {
public:
    using OnCustomTrailSequenceComplete =
        std::function<void(int index, engine::Vec3 targetPosition, const TrailCustomization& trail)>;

    /// With no trail it counts as completed.
    explicit TrailCustomization(Trail* trail = nullptr);

    bool IsCompleted() const;

    /// A flight to a fixed point ignores it.
    TrailCustomization SetTarget(engine::ui::RectTransform& target) const;
    TrailCustomization SetCustomSprite(engine::Sprite sprite) const;
    TrailCustomization SetScale(float scale) const;
    TrailCustomization SetTrailLength(engine::Seconds length) const;
    TrailCustomization ToggleGlow(bool on) const;
    TrailCustomization SetCustomCompleteSound(PackSound sound) const;
    /// Handlers run in the order of their adding, while `IsCompleted` is still false.
    TrailCustomization OnComplete(engine::Owner owner, OnCustomTrailSequenceComplete callback) const;

    std::optional<PackSound> TryGetCustomCompleteSound() const;
    void CompleteAndClear(int index, engine::Vec3 targetPosition) const;

private:
    struct Flight;

    template <class Change>
    TrailCustomization With(Change change) const;

    std::shared_ptr<Flight> _flight;
};

} // namespace lumbrook
