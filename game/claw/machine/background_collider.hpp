#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/claw/items/i_collideable.hpp"

namespace lumbrook::claw {

/// A wall of the machine: a solid box around its node.
class BackgroundCollider final : public ICollideable {
public:
    explicit BackgroundCollider(engine::Vec2 size) : _size(size) {
        GetNode().Add<engine::RigidBody>(
            engine::RigidBodyDefinition{.type = engine::BodyType::Static, .shape = engine::BoxShape{size}});
    }

    engine::Vec2 Size() const { return _size; }
    float Radius() const override { return std::min(_size.x, _size.y) / 2; }

private:
    engine::Vec2 _size;
};

} // namespace lumbrook::claw
