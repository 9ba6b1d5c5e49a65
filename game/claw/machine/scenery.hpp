#pragma once

#include "engine/scene/component.hpp"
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

/// One area's picture at the back of the machine: layers that slide with the camera, and things that wander on them.
class Scenery final : public engine::Component {
public:
    Scenery(const LoadableBackgroundObjects& objects, const engine::Node& parallaxTarget);

    void UpdateManually();

private:
    void AddProp(engine::Node& layer, const LoadableBackgroundObjects::Prop& prop, engine::Vec3 place, int order);

    std::vector<BackgroundParallax*> _parallaxObjects;
    std::vector<BackgroundAnimation*> _animatedObjects;
};

} // namespace lumbrook::claw
