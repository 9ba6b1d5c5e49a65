#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <span>
#include <variant>
#include <vector>

class b2Body;

namespace engine {

/// Only dynamic bodies feel forces and contacts; the others are obstacles to them.
ENGINE_ENUM(BodyType, Dynamic, Kinematic, Static);

// Shapes are in world units about the node. They turn with it, but its scale does not size them.
struct CircleShape {
    float radius = 0.5f;
    Vec2 center{0};
};

struct BoxShape {
    Vec2 size{1};
    Vec2 center{0};
};

/// A thick line through some points, with round joints and ends.
struct RodShape {
    std::vector<Vec2> points{};
    float radius = 0.1f;
};

using BodyShape = std::variant<CircleShape, BoxShape, RodShape>;

struct RigidBodyDefinition {
    BodyType type = BodyType::Dynamic;
    BodyShape shape{};
    /// A trigger reports what enters it, and pushes nothing.
    bool isTrigger = false;
    float mass = 1;
    float friction = 0.4f;
    float bounciness = 0;
    float angularDamping = 0;
};

/// A shape in the physics world, there while it is enabled and its node is active. Body and node follow each other:
/// moving the node, or one of its ancestors, carries the body along without changing its velocity.
class RigidBody final : public Component {
public:
    /// It began to touch another solid body. Like the next, raised after the step, so handlers may change anything.
    Event<RigidBody&> ContactBegan;
    /// On a trigger: a solid body of any type came into it, or lay in it when either was switched on.
    Event<RigidBody&> TriggerEntered;

    explicit RigidBody(const RigidBodyDefinition& definition);
    ~RigidBody() override;

    BodyType Type() const;
    void SetType(BodyType type);
    float Mass() const { return _mass; }
    float GravityScale() const;
    void SetGravityScale(float scale);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    void SetAngularVelocity(float speed);
    /// For the next step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    /// Lets the two pass through each other; a trigger does not see a body that it ignores.
    void IgnoreCollision(RigidBody& other, bool isIgnored);
    bool Ignores(const RigidBody& other) const;
    /// What lay in this trigger after the last step.
    std::span<const Ref<RigidBody>> Overlaps() const { return _overlaps; }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Physics;

    void FollowNode();
    void MoveNode();
    void UpdateOverlaps();

    b2Body* _body;
    float _mass;
    bool _isTrigger;
    /// The node's placement when it last agreed with the body.
    std::uint32_t _placementVersion = 0;
    std::vector<Ref<RigidBody>> _ignored;
    std::vector<Ref<RigidBody>> _overlaps;
};

} // namespace engine
