#pragma once

#include "engine/core/math.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/shared/enums.hpp"

#include <span>

namespace engine {
class RigidBody;
}

namespace lumbrook::claw {

class ItemBase;

/// What the items and the interface may know of a claw.
class IClawProperties {
public:
    virtual ClawType Type() const = 0;
    /// Grabs left.
    virtual int RemainingTurns() const = 0;
    /// How long after a grab begins the items around it wake.
    virtual engine::Seconds PhysicsModeUpdateDelay() const = 0;
    /// Busy with a grab, or with what followed from one.
    virtual bool IsCollectingItems() const = 0;
    /// Coming into play or leaving it.
    virtual bool IsTransitioning() const = 0;
    /// On the rail; the head hangs above or below it.
    virtual engine::Vec3 Position() const = 0;
    /// What it holds during a grab.
    virtual std::span<ItemBase* const> CollectedItems() const = 0;
    virtual bool IsCollisionIgnored(const engine::RigidBody& collider) const = 0;
    /// Whether a grab wakes an item that lies there.
    virtual bool IsInsidePhysicsBounds(engine::Vec3 position) const = 0;

protected:
    ~IClawProperties() = default;
};

} // namespace lumbrook::claw
