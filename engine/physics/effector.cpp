/*
 * Pushes the bodies in a zone in the direction that the subclass gives, less a drag that grows
 * with their velocity.
 */
#include "engine/physics/effector.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/node.hpp"

namespace engine {

void Effector::OnFixedStep() {
    for (const Ref<RigidBody>& body : _zone.Overlaps()) {
        if (body && !_zone.Ignores(*body)) {
            const Vec2 push = DirectionAt(body->GetNode().Position()) * _forceMagnitude;
            // Multiplying drag by mass slows light and heavy bodies alike, while the same push
            // accelerates a heavy body less.
            body->AddForce(push - body->Velocity() * _drag * body->Mass());
        }
    }
}

Vec2 PointEffector::DirectionAt(Vec2 position) const {
    return Normalized(position - Vec2(GetNode().Position()));
}

Vec2 AreaEffector::DirectionAt(Vec2) const {
    return GetNode().Up();
}

} // namespace engine
