#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook::claw {

/// What a grab can aim at: an item, or the ground.
class ICollideable : public engine::Component {
public:
    virtual float Radius() const = 0;
    engine::Vec2 Position() const { return GetNode().Position(); }
};

} // namespace lumbrook::claw
