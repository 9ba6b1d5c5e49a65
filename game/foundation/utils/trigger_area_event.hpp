#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Collider;
}

namespace lumbrook {

/// Passes on what enters and leaves the trigger volume of the collider on its node, so that a scene can answer it
/// without a component of its own.
class TriggerAreaEvent final : public engine::Component {
public:
    engine::Event<engine::Collider&> triggerEnter;
    engine::Event<engine::Collider&> triggerExit;

    /// The node must hold a trigger collider.
    void OnCreate() override;
};

} // namespace lumbrook
