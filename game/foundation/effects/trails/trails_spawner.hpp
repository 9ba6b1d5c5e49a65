#pragma once

#include "game/foundation/effects/trails/trail_customization.hpp"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace lumbrook {

/// A scene's fixed set of trails, addressed by index, and the sparkle that marks each arrival.
class TrailsSpawner final : public engine::Component {
public:
    /// Told the trail's index and where it arrived.
    using OnTrailSequenceComplete = TrailCallback;

    explicit TrailsSpawner(int count);

    void Init(engine::Camera& camera, engine::ui::RectTransform* persistentTarget = nullptr);

    int TotalCount() const { return static_cast<int>(_trails.size()); }
    const std::vector<Trail*>& All() const { return _trails; }
    engine::Vec3 WorldPositionOf(const engine::ui::RectTransform& element) const;

    // An index out of range is logged and flies nothing.

    /// To the persistent target. With the check on, a start out of view completes at once, unflown.
    void CreateTrail(int index, float scale, engine::Vec3 startPosition, engine::Seconds duration,
                     bool checkViewportBounds = false, engine::Seconds delay = Trail::DEFAULT_DELAY,
                     OnTrailSequenceComplete onComplete = {});
    void CreateTrail(int index, float scale, engine::Vec3 startPosition, engine::Vec3 fixedTargetPosition,
                     engine::Seconds duration, engine::Seconds delay = Trail::DEFAULT_DELAY,
                     OnTrailSequenceComplete onComplete = {});
    /// At scale 1 to the persistent target, unless the caller sets another before it leaves.
    std::shared_ptr<const ITrailCustomization> CreateCustomTrail(int index, engine::Vec3 startPosition,
                                                                 engine::Seconds duration,
                                                                 bool checkViewportBounds = false,
                                                                 engine::Seconds delay = Trail::DEFAULT_DELAY);
    /// At scale 1 from an element of the interface to a point of the world.
    std::shared_ptr<const INonTargetTrailCustomization>
    CreateCustomTrail(int index, const engine::ui::RectTransform& startPoint, engine::Vec3 endPosition,
                      engine::Seconds duration, engine::Seconds delay = Trail::DEFAULT_DELAY);

private:
    /// The trail, or none with the error logged.
    Trail* FindOrLog(int index) const;
    /// The caller's completion, then the sparkle where the trail arrived.
    TrailCallback Arrival(TrailCallback onComplete);
    Trail* Find(int index) const;
    bool IsInView(engine::Vec3 point) const;

    std::vector<Trail*> _trails;
    engine::ParticleSystem& _impactParticles;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::ui::RectTransform> _persistentTarget;
};

} // namespace lumbrook
