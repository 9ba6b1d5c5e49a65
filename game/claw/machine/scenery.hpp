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

/// One area's picture at the back of the machine, made from its template: layers that slide with the camera, and
/// things that wander on them.
class Scenery final : public engine::Component {
public:
    explicit Scenery(const LoadableBackgroundObjects& objects);

    /// Sets the layers following `target`, then starts the walks.
    void Init(const engine::Node& target);
    void UpdateManually();

    std::vector<BackgroundParallax*> parallaxObjects;
    std::vector<BackgroundAnimation*> animatedObjects;

private:
    void AddProp(engine::Node& layer, const LoadableBackgroundObjects::Prop& prop, engine::Vec3 place);
    void AddAnimation(engine::Node& layer, const LoadableBackgroundObjects::Animation& animation);

    int _order = 0;
};

} // namespace lumbrook::claw
