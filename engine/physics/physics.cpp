/*
 * Advances the Box2D world by one fixed step and settles the outcome with nodes and event
 * handlers. Contacts that Simulation gathers during the step go to both bodies afterwards, and
 * then triggers look for their overlaps. Box2D's world is locked while it steps, so handlers that
 * create or destroy bodies have to wait until it is done.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/simulation.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 4;

void RaiseContact(const Ref<RigidBody>& body, const Ref<RigidBody>& other) {
    if (body && other && body->IsActiveAndEnabled()) {
        body->ContactBegan.Raise(*other);
    }
}

} // namespace

void Physics::Step() {
    Simulation& simulation = Simulation::Instance();
    std::vector<Ref<RigidBody>> triggers;
    for (RigidBody* body : simulation.bodies) {
        if (body->IsActiveAndEnabled()) {
            body->FollowNode();
            if (body->_isTrigger) {
                triggers.emplace_back(body);
            }
        }
    }

    simulation.world.Step(Time::FixedDelta(), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (RigidBody* body : simulation.bodies) {
        body->MoveNode();
    }

    // Emptied before the first handler runs, so a contact is announced in one step only.
    for (const auto& [first, second] : std::exchange(simulation.begunContacts, {})) {
        RaiseContact(first, second);
        RaiseContact(second, first);
    }
    for (const Ref<RigidBody>& trigger : triggers) {
        if (trigger && trigger->IsActiveAndEnabled()) {
            trigger->UpdateOverlaps();
        }
    }
}

} // namespace engine
