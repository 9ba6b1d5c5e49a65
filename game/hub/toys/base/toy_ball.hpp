#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/tween.hpp"

namespace lumbrook::hub {

/// The ball of the hoop and of the court. Its own node moves; its picture grows, shrinks and turns.
class ToyBall final : public engine::Component {
public:
    ToyBall(engine::Node& picture, engine::Curve moveEase);

    /// Puts it where it waits to be played, now and whenever it has been hidden.
    void RestAt(engine::Vec3 position);
    /// Stops it and puts it back where it waits.
    void ResetPosition() { RestAt(_rest); }
    void Show();
    void Hide();

    void Fly(const engine::PathDef& path, float angle, engine::Seconds duration, engine::Seconds delay);
    /// Up to `top` and back, all within `duration`.
    void Bump(engine::Vec3 top, engine::Seconds duration, engine::Seconds delay);

private:
    engine::Node& _picture;
    engine::Curve _moveEase;
    engine::Vec3 _rest{0};
};

} // namespace lumbrook::hub
