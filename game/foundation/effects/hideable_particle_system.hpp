#pragma once

#include "engine/particles/particle_system.hpp"
#include "game/foundation/utils/hideable_component.hpp"

#include <vector>

namespace lumbrook {

/// Fades the particles that some effects emit from now on.
class HideableParticleSystem final : public HideableComponent {
public:
    HideableParticleSystem(Directions placementOnScreen, std::vector<engine::ParticleSystem*> particles)
        : HideableComponent(placementOnScreen), _particles(std::move(particles)) {}

    void SetAlpha(float alpha) override {
        for (engine::ParticleSystem* system : _particles) {
            system->SetStartColor(system->StartColor().WithAlpha(alpha));
        }
    }
    /// Particles take no touches.
    bool IsInteractable() const override { return false; }
    void ToggleRaycast(bool /*isEnabled*/) override {}

private:
    std::vector<engine::ParticleSystem*> _particles;
};

} // namespace lumbrook
