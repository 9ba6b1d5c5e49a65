#pragma once

#include "engine/scene/component.hpp"
#include "game/claw/machine/background_animation.hpp"

namespace lumbrook::claw {

/// One area's picture at the back of the machine: layers that slide with the camera, and things that wander on them.
class Scenery final : public engine::Component {
public:
    Scenery(const LoadableBackgroundObjects& objects, const engine::Node& parallaxTarget);

    void UpdateManually();

private:
    struct BackgroundParallax {
        engine::Node* layer;
        float parallaxAmount;
    };

    void AddProp(engine::Node& layer, const LoadableBackgroundObjects::Prop& prop, engine::Vec3 place, int order);

    const engine::Node& _parallaxTarget;
    std::vector<BackgroundParallax> _parallaxObjects;
    std::vector<BackgroundAnimation> _animatedObjects;
};

} // namespace lumbrook::claw
