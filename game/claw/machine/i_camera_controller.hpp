#pragma once

#include "engine/core/math.hpp"

namespace engine {
class Camera;
}

namespace lumbrook::claw {

/// What the interface needs of the machine's camera.
class ICameraController {
public:
    virtual engine::Camera& GameCamera() const = 0;
    /// The least and the greatest camera x.
    virtual engine::Vec2 Bounds() const = 0;
    /// After the screen has changed its shape.
    virtual void UpdateBounds() = 0;

protected:
    ~ICameraController() = default;
};

} // namespace lumbrook::claw
