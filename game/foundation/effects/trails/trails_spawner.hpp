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
    explicit TrailsSpawner(int count);

    void Init(engine::Camera& camera, engine::ui::RectTransform* persistentTarget = nullptr);

    int TotalCount() const { return static_cast<int>(_trails.size()); }
    const std::vector<Trail*>& All() const { return _trails; }
    engine::Vec3 WorldPositionOf(const engine::ui::RectTransform& element) const;

    /// A flight without a fixed target goes to the persistent one. An index out of range is logged and flies nothing.
    void CreateTrail(int index, const TrailFlight& flight, bool checkViewportBounds, TrailCallback onComplete);
    TrailCustomization CreateCustomTrail(int index, const TrailFlight& flight, bool checkViewportBounds = false);

private:
    Trail* Find(int index) const;
    bool IsInView(engine::Vec3 point) const;

    std::vector<Trail*> _trails;
    engine::ParticleSystem& _impactParticles;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::ui::RectTransform> _persistentTarget;
};

} // namespace lumbrook
