#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/tween.hpp"

#include <functional>

namespace lumbrook::hub {

/// The ball of the hoop and of the court. Its own node moves; its picture grows, shrinks and turns.
class ToyBall final : public engine::Component {
public:
    explicit ToyBall(engine::Node& picture);

    /// Stops it and puts it where it waits to be played.
    void RestAt(engine::Vec3 position);
    /// Grows it from nothing, unturned, in `duration`.
    void Show(engine::Seconds duration);
    /// Shrinks it away in `duration`; `onHidden` runs just before it goes.
    void Hide(engine::Seconds duration, std::function<void()> onHidden);

    /// Along the path from where it is, turning to `rotation` on the way.
    void Fly(const engine::PathDef& path, engine::Vec3 rotation, engine::Seconds duration, engine::Seconds delay,
             const engine::Curve& ease);
    /// Up to `top` and back, all within `duration`.
    void Bump(engine::Vec3 top, engine::Seconds duration, engine::Seconds delay, const engine::Curve& ease);

private:
    engine::Node& _picture;
    engine::Vec3 _rest{0};
};

/// The world positions of a scene path from its second transform on: the first is where the mover rests.
std::vector<engine::Vec3> FlightPositions(const std::vector<engine::Node*>& path);
/// A way through the positions, in groups of a waypoint and its two control points.
engine::PathDef FlightAlong(const std::vector<engine::Vec3>& positions);

} // namespace lumbrook::hub
