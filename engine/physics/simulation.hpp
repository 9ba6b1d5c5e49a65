#pragma once

#include "engine/physics/rigid_body.hpp"

#include <box2d/box2d.h>

#include <utility>

namespace engine {

/// The module's own side of Box2D: the world, its bodies and the contacts of the running step.
class Simulation final : private b2ContactListener, private b2ContactFilter {
public:
    using Contact = std::pair<Ref<RigidBody>, Ref<RigidBody>>;

    static Simulation& Instance();
    static RigidBody& OwnerOf(b2Fixture& fixture);

    b2World world;
    /// Oldest first.
    std::vector<RigidBody*> bodies;
    std::vector<Contact> begunContacts;

private:
    Simulation();

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
};

} // namespace engine
