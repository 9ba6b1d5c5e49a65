#pragma once

#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace lumbrook {

/// Bobs its rectangle along one axis, around where it was at first, for as long as its owner steps it.
class SmoothMovementComponent final : public engine::ui::WithRect<> {
public:
    /// The speed is in radians a second.
    SmoothMovementComponent(engine::ui::Axis movementAxis, float movementSpeed, float movementAmplitude)
        : _axis(movementAxis), _speed(movementSpeed), _amplitude(movementAmplitude) {}

    void OnCreate() override { _start = GetRect().AnchoredPosition()[_axis]; }

    void ManualUpdate() const {
        engine::Vec2 position = GetRect().AnchoredPosition();
        position[_axis] = _start + static_cast<float>(std::sin(engine::Time::Now() * _speed)) * _amplitude;
        GetRect().SetAnchoredPosition(position);
    }

private:
    engine::ui::Axis _axis;
    float _speed;
    float _amplitude;
    float _start = 0;
};

} // namespace lumbrook
