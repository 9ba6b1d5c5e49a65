#pragma once

namespace engine {

/// The one 2D world in which every `RigidBody` lives. It lies in the xy plane and advances by `Time::FixedDelta`.
class Physics {
public:
    /// Downwards, in units a second squared.
    static constexpr float GRAVITY = 9.81f;

    /// Takes over the nodes that were moved, simulates, moves the nodes of the bodies, and only then raises events.
    static void Step();
};

} // namespace engine
