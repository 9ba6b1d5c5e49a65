#pragma once

#include "engine/core/math.hpp"

#include <optional>

namespace lumbrook::hub {
class TouchableObjectBase;
}

namespace journey {

class Finger;

/// Gets a finger to the things of a hub area, which is wider than the screen and full of others who stand in the way.
class HubReach {
public:
    using Thing = lumbrook::hub::TouchableObjectBase;

    explicit HubReach(Finger& finger) : _finger(finger) {}

    /// Pans to the thing, and gives a point at which a touch reaches it. None while it is covered.
    std::optional<engine::Vec2> Approach(const Thing& thing);
    /// These are false if the thing could not be touched; what came of a touch is for the caller to see.
    bool Press(const Thing& thing);
    bool Carry(const Thing& thing, const Thing& goal);

    /// As `Approach`, but from where the camera is now.
    static std::optional<engine::Vec2> WayTo(const Thing& thing);

private:
    void PanTo(const Thing& thing);

    Finger& _finger;
};

} // namespace journey
