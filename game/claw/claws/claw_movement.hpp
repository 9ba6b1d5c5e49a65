#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/curve.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace lumbrook {
class ClawAnimator;
}

namespace lumbrook::claw {

class ClawControllerBase;

/// Carries a claw along its rail: by a held button, to a pressed place, or after a dragging finger. A command that does
/// not fit what it is doing is ignored.
class ClawMovement {
public:
    enum class States { Moving, MovingToPosition, BeginDragging, Dragging, Stopping, Stopped, Transitioning };

    /// The claw's motor hums through the claw.
    ClawMovement(ClawControllerBase& owner, engine::Node& claw, ClawAnimator& animator, engine::Curve moveEase);

    /// `positionBounds` holds the least and the greatest x.
    void Init(const engine::Camera& camera, engine::Vec2 positionBounds);
    void UpdateManually();

    bool IsMoving() const { return _currentState <= States::Dragging; }
    bool IsTransitioning() const { return _currentState == States::Transitioning; }
    Directions Direction() const { return _direction; }

    void Move(Directions direction);
    void Stop();
    void MoveToPosition(float x);
    // In screen pixels.
    void BeginDrag(engine::Vec2 pointer);
    void Drag(engine::Vec2 pointer);
    void EndDrag();
    /// Stands still at once, without coasting.
    void Halt();
    /// While the claw shows up or leaves, it takes no commands.
    void SetTransitioning(bool isTransitioning);

private:
    bool IsAtRest() const { return _currentState == States::Stopping || _currentState == States::Stopped; }
    float X() const;
    void SetX(float x);
    float WorldXOf(engine::Vec2 pointer) const;
    bool HasArrived() const;
    void SetOff(Directions direction, States state);
    void Settle();
    void UpdateDragging();
    // The ease of this frame; none once the ease time has run out at the top (full speed) or at the bottom (rest).
    std::optional<float> TryIncreaseMovementEase(float multiplier);
    std::optional<float> TryDecreaseMovementEase(float multiplier);
    void Step(float ease);
    void Follow();

    ClawControllerBase& _owner;
    engine::Node& _claw;
    ClawAnimator& _animator;
    engine::Curve _moveEase;
    const engine::Camera* _gameCamera = nullptr;
    engine::Vec2 _positionBounds{0};
    States _currentState = States::Stopped;
    Directions _direction = Directions::Left;
    /// The place on the ease curve, from 0 to 1.
    float _easeTime = 0;
    engine::Vec2 _inputPosition{0};
    float _targetX = 0;
    float _velocity = 0;
};

} // namespace lumbrook::claw
