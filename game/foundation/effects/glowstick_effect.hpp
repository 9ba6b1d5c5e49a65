#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

namespace engine {
class ParticleSystem;
}

namespace lumbrook {

/// The sparkle of a glowstick in one hand. Put it on a node that follows the hand; it switches that node on and off.
class GlowstickEffect final : public engine::Component {
public:
    explicit GlowstickEffect(Directions direction, int sortingOrder = 1);

    Directions Direction() const { return _direction; }
    bool IsActivated() const { return _isActivated; }

    /// Does nothing for an item that is no glowstick.
    void TryActivate(ItemTypes itemType);
    void PlayEffect();
    void StopEffect();

private:
    Directions _direction;
    engine::ParticleSystem& _particles;
    bool _isActivated = false;
};

} // namespace lumbrook
