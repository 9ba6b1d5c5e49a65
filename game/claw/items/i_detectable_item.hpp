#pragma once

#include "engine/core/math.hpp"
#include "game/claw/config/item_template.hpp"
#include "game/foundation/effects/effect_type.hpp"

namespace lumbrook::claw {

/// What the root of the claw game needs of an item that a claw has taken hold of, or burst.
class IDetectableItem {
public:
    virtual ItemType Type() const = 0;
    virtual EffectType EffectOnCollision() const = 0;
    /// In the world.
    virtual engine::Vec2 Position() const = 0;

protected:
    ~IDetectableItem() = default;
};

} // namespace lumbrook::claw
