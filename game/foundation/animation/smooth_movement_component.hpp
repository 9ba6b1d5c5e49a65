#pragma once

#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace lumbrook {

/// Bobs its rectangle along one axis, around where it was at first, for as long as its owner steps it.
class SmoothMovementComponent final : public engine::ui::WithRect<> {
public:
    /// The speed is in radians a second.
    SmoothMovementComponent(engine::ui::Axis movementAxis, float movementSpeed, float movementAmplitude)
        : _movementAxis(movementAxis), _movementSpeed(movementSpeed), _movementAmplitude(movementAmplitude) {}

    void OnCreate() override { _startPosition = GetRect().AnchoredPosition()[_movementAxis]; }

    void ManualUpdate() const {
        engine::Vec2 position = GetRect().AnchoredPosition();
        position[_movementAxis] =
            _startPosition + static_cast<float>(std::sin(engine::Time::Now() * _movementSpeed)) * _movementAmplitude;
        GetRect().SetAnchoredPosition(position);
    }

private:
    engine::ui::Axis _movementAxis;
    float _movementSpeed;
    float _movementAmplitude;
    float _startPosition = 0;
};

} // namespace lumbrook
