#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace lumbrook {

/// Bobs a rectangle along one axis, around where it was at first, for as long as its owner steps it.
class SmoothMovementComponent final : public engine::Component {
public:
    /// The speed is in radians a second. Without a target, the rectangle of its own node moves.
    SmoothMovementComponent(engine::ui::Axis movementAxis, float movementSpeed, float movementAmplitude,
                            engine::ui::RectTransform* targetTransform = nullptr)
        : _targetTransform(targetTransform ? targetTransform : &GetNode().GetOrAdd<engine::ui::RectTransform>()),
          _movementAxis(movementAxis), _movementSpeed(movementSpeed), _movementAmplitude(movementAmplitude) {}

    void OnCreate() override { _startPosition = _targetTransform->AnchoredPosition()[_movementAxis]; }

    void ManualUpdate() const {
        if (!_targetTransform) {
            return;
        }
        engine::Vec2 position = _targetTransform->AnchoredPosition();
        position[_movementAxis] =
            _startPosition + static_cast<float>(std::sin(engine::Time::Now() * _movementSpeed)) * _movementAmplitude;
        _targetTransform->SetAnchoredPosition(position);
    }

private:
    engine::Ref<engine::ui::RectTransform> _targetTransform;
    engine::ui::Axis _movementAxis;
    float _movementSpeed;
    float _movementAmplitude;
    float _startPosition = 0;
};

} // namespace lumbrook
