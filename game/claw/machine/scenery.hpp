#pragma once

#include "engine/scene/component.hpp"
#include "game/claw/config/loadable_background_objects.hpp"
#include "game/claw/machine/background_animation.hpp"

namespace lumbrook::claw {

/// A layer of scenery that slides with its target, by a share of the target's way.
class BackgroundParallax final : public engine::Component {
public:
    explicit BackgroundParallax(float parallaxAmount) : parallaxAmount(parallaxAmount) {}

    /// Follows `target` from where the layer lies now.
    void Init(const engine::Node& target);
    void UpdateManually();

    float parallaxAmount;
    const engine::Node* target = nullptr;
    float initialPositionX = 0;
};

} // namespace lumbrook::claw
