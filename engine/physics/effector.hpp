#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RigidBody;

/// A force field: it acts on the dynamic bodies that lie in a trigger.
class Effector : public Component {
public:
    float ForceMagnitude() const { return _forceMagnitude; }
    void SetForceMagnitude(float magnitude) { _forceMagnitude = magnitude; }

    void OnFixedStep() override;

protected:
    /// `drag` slows the bodies inside, by that share of their velocity each second.
    Effector(const RigidBody& zone, float drag) : _zone(zone), _drag(drag) {}

    virtual Vec2 DirectionAt(Vec2 position) const = 0;

private:
    const RigidBody& _zone;
    float _drag;
    float _forceMagnitude = 0;
};

/// Pushes away from its node, equally at any distance; a negative magnitude attracts.
class PointEffector final : public Effector {
public:
    explicit PointEffector(const RigidBody& zone, float drag = 0) : Effector(zone, drag) {}

private:
    Vec2 DirectionAt(Vec2 position) const override;
};

/// Pushes along its node's up axis.
class AreaEffector final : public Effector {
public:
    explicit AreaEffector(const RigidBody& zone, float drag = 0) : Effector(zone, drag) {}

private:
    Vec2 DirectionAt(Vec2 position) const override;
};

} // namespace engine
