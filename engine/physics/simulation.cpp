#include "engine/physics/simulation.hpp"

#include "engine/physics/physics.hpp"

namespace engine {

Simulation::Simulation() : world({0, -Physics::GRAVITY}) {
    // A sleeping body would not notice that its support has been carried away.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
}

Simulation& Simulation::Instance() {
    // Never destroyed, as bodies may outlive other statics.
    static auto* simulation = new Simulation;
    return *simulation;
}

RigidBody& Simulation::OwnerOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer as an integer.
    return *reinterpret_cast<RigidBody*>(fixture.GetBody()->GetUserData().pointer);
}

void Simulation::BeginContact(b2Contact* contact) {
    begunContacts.emplace_back(OwnerOf(*contact->GetFixtureA()), OwnerOf(*contact->GetFixtureB()));
}

bool Simulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    // Triggers look for their overlaps themselves, since Box2D pairs nothing up unless one side is dynamic.
    return !first->IsSensor() && !second->IsSensor() && !OwnerOf(*first).Ignores(OwnerOf(*second));
}

} // namespace engine
