/*
 * Ties a scene node to a Box2D body and keeps their placements in agreement. Physics::Step drives
 * it: FollowNode before the world advances, MoveNode after, and UpdateOverlaps for triggers once
 * contacts are announced. The body's user data points back at its RigidBody, which is how a
 * fixture leads to its owner. _placementVersion tells a node moved by others from one that
 * MoveNode moved.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/simulation.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// By `BodyType`.
constexpr std::array BODY_TYPES{b2_dynamicBody, b2_kinematicBody, b2_staticBody};

b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

// The definition is a copy, so its pointer to the local shape goes no further. CreateFixture
// clones the shape.
void Attach(b2Body& body, b2FixtureDef fixture, const CircleShape& shape) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(shape.center);
    circle.m_radius = shape.radius;
    fixture.shape = &circle;
    body.CreateFixture(&fixture);
}

void Attach(b2Body& body, b2FixtureDef fixture, const BoxShape& shape, float radians = 0) {
    b2PolygonShape box;
    // SetAsBox wants half extents: a size of 1 by 1 is passed as 0.5 and 0.5.
    box.SetAsBox(shape.size.x / 2, shape.size.y / 2, ToBox2d(shape.center), radians);
    fixture.shape = &box;
    body.CreateFixture(&fixture);
}

// A circle at each point and a box along each span. Points (0, 0) and (4, 0) with radius 0.1 give
// two circles and a box of 4 by 0.2 centred on (2, 0). A single point gives just a circle.
void Attach(b2Body& body, const b2FixtureDef& fixture, const RodShape& shape) {
    for (std::size_t index = 0; index < shape.points.size(); ++index) {
        const Vec2 point = shape.points[index];
        Attach(body, fixture, CircleShape{shape.radius, point});
        if (index > 0) {
            const Vec2 span = point - shape.points[index - 1];
            Attach(body, fixture, BoxShape{{glm::length(span), 2 * shape.radius}, point - span / 2.0f},
                   std::atan2(span.y, span.x));
        }
    }
}

/// Box2D works the mass out from the densities at every change of type, so they must add up to it.
void SpreadMass(b2Body& body, float mass) {
    // At density 1 a shape's mass equals its area. A lone box of 1 by 2 with mass 4 thus gets
    // density 2. Overlapping parts count in full on both passes, so the sum still comes to the
    // mass.
    float area = 0;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part{};
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
    }
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetDensity(mass / area);
    }
    body.ResetMassData();
}

/// Gathers the solid bodies that overlap a trigger's fixtures.
class OverlapQuery final : private b2QueryCallback {
public:
    // QueryAABB calls ReportFixture before it returns, so _fixture names the trigger fixture being
    // tested. The body must be enabled, as Box2D keeps no bounds for the fixtures of a disabled
    // one.
    explicit OverlapQuery(b2Body& trigger) {
        for (_fixture = trigger.GetFixtureList(); _fixture; _fixture = _fixture->GetNext()) {
            trigger.GetWorld()->QueryAABB(this, _fixture->GetAABB(0));
        }
    }

    std::vector<Ref<RigidBody>> found;

private:
    bool ReportFixture(b2Fixture* other) override {
        RigidBody& body = Simulation::OwnerOf(*other);
        // Touching bounds only make a candidate; b2TestOverlap compares the real shapes. Skipping
        // sensors also leaves out the trigger's own fixtures, and the count keeps a body of
        // several fixtures from being listed twice.
        if (!other->IsSensor() && !Simulation::OwnerOf(*_fixture).Ignores(body) &&
            b2TestOverlap(_fixture->GetShape(), 0, other->GetShape(), 0, _fixture->GetBody()->GetTransform(),
                          other->GetBody()->GetTransform()) &&
            std::count(found.begin(), found.end(), &body) == 0) {
            found.emplace_back(body);
        }
        return true;
    }

    b2Fixture* _fixture;
};

} // namespace

RigidBody::RigidBody(const RigidBodyDefinition& definition) : _mass(definition.mass), _isTrigger(definition.isTrigger) {
    Simulation& simulation = Simulation::Instance();
    b2BodyDef body;
    body.type = BODY_TYPES.at(static_cast<std::size_t>(definition.type));
    // Stays out of the simulation until OnActivate has placed it.
    body.enabled = false;
    body.angularDamping = definition.angularDamping;
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = simulation.world.CreateBody(&body);
    simulation.bodies.push_back(this);

    b2FixtureDef fixture;
    fixture.isSensor = definition.isTrigger;
    fixture.friction = definition.friction;
    fixture.restitution = definition.bounciness;
    std::visit([&](const auto& shape) { Attach(*_body, fixture, shape); }, definition.shape);
    SpreadMass(*_body, _mass);
}

RigidBody::~RigidBody() {
    Simulation& simulation = Simulation::Instance();
    simulation.world.DestroyBody(_body);
    std::erase(simulation.bodies, this);
}

// The table read backwards: b2_staticBody is found at index 2, which is Static. The order of
// BODY_TYPES must match the enum.
BodyType RigidBody::Type() const {
    return static_cast<BodyType>(std::ranges::find(BODY_TYPES, _body->GetType()) - BODY_TYPES.begin());
}

// On a real change Box2D drops the body's contacts, so bodies that still touch begin contact again
// in the next step.
void RigidBody::SetType(BodyType type) {
    _body->SetType(BODY_TYPES.at(static_cast<std::size_t>(type)));
}

float RigidBody::GravityScale() const {
    return _body->GetGravityScale();
}

void RigidBody::SetGravityScale(float scale) {
    _body->SetGravityScale(scale);
}

Vec2 RigidBody::Velocity() const {
    return {_body->GetLinearVelocity().x, _body->GetLinearVelocity().y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity(ToBox2d(velocity));
}

void RigidBody::SetAngularVelocity(float speed) {
    _body->SetAngularVelocity(Radians(speed));
}

void RigidBody::AddForce(Vec2 force) {
    _body->ApplyForceToCenter(ToBox2d(force), true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    _body->ApplyLinearImpulseToCenter(ToBox2d(impulse), true);
}

void RigidBody::IgnoreCollision(RigidBody& other, bool isIgnored) {
    const auto note = [isIgnored](RigidBody& body, RigidBody& partner) {
        // Removing the partner first keeps repeated calls from piling up entries, and clears out
        // bodies that are gone.
        std::erase_if(body._ignored, [&](const Ref<RigidBody>& known) { return !known || known == &partner; });
        if (isIgnored) {
            body._ignored.emplace_back(partner);
        }
    };
    // Noted on both sides, because ShouldCollide asks only the first fixture's owner.
    note(*this, other);
    note(other, *this);
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Box2D filters a pair when it forms; without this, two bodies already in contact would
        // keep their old answer.
        fixture->Refilter();
    }
}

bool RigidBody::Ignores(const RigidBody& other) const {
    return std::count(_ignored.begin(), _ignored.end(), &other) > 0;
}

void RigidBody::OnActivate() {
    // Placed before it is enabled, or it would join the world where it last was.
    FollowNode();
    _body->SetEnabled(true);
}

void RigidBody::OnDeactivate() {
    _body->SetEnabled(false);
    // Forgotten, so that bodies still inside count as entering when the trigger is switched on
    // again.
    _overlaps.clear();
}

void RigidBody::FollowNode() {
    const Node& node = GetNode();
    if (std::exchange(_placementVersion, node.PlacementVersion()) != node.PlacementVersion()) {
        // The angle comes from the node's x axis in the world, whose length does not matter: (0,
        // 2) gives a quarter turn.
        const Vec4 right = node.WorldMatrix()[0];
        _body->SetTransform(ToBox2d(node.Position()), std::atan2(right.y, right.x));
    }
}

void RigidBody::MoveNode() {
    // A dynamic body is written back even at rest, since Box2D can push overlapping bodies apart
    // without giving them velocity.
    const bool isStill = Velocity() == Vec2(0) && _body->GetAngularVelocity() == 0;
    if (!_body->IsEnabled() || (Type() != BodyType::Dynamic && isStill)) {
        return;
    }
    Node& node = GetNode();
    node.SetPosition({_body->GetPosition().x, _body->GetPosition().y, node.Position().z});
    node.SetEuler({0, 0, Degrees(_body->GetAngle())});
    // Without this, the next FollowNode would take the body's own move for someone else's.
    _placementVersion = node.PlacementVersion();
}

void RigidBody::UpdateOverlaps() {
    const std::vector<Ref<RigidBody>> now = OverlapQuery(*_body).found;
    // Stored before any handler runs, so Overlaps already shows the new state. The loop walks its
    // own copy because OnDeactivate clears _overlaps. With A before and A and B now, only B is
    // raised.
    const std::vector<Ref<RigidBody>> before = std::exchange(_overlaps, now);
    for (const Ref<RigidBody>& body : now) {
        // An earlier handler may have switched either side off.
        if (body && body->IsActiveAndEnabled() && IsActiveAndEnabled() &&
            std::count(before.begin(), before.end(), body) == 0) {
            TriggerEntered.Raise(*body);
        }
    }
}

} // namespace engine
