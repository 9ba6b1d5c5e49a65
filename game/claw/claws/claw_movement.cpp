#include "game/claw/claws/claw_movement.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/claw/claws/claw_controller_base.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float STOPPING_EASE_MULTIPLIER = 1.5f;
constexpr Seconds FOLLOW_SMOOTH_TIME = 0.2f;
constexpr float FOLLOW_MAX_SPEED = 40;

Directions Towards(float from, float to) {
    return to < from ? Directions::Left : Directions::Right;
}

} // namespace

ClawMovement::ClawMovement(ClawControllerBase& owner, Node& claw, ClawAnimator& animator, Curve moveEase)
    : _owner(owner), _claw(claw), _animator(animator), _moveEase(std::move(moveEase)) {}

void ClawMovement::Init(const Camera& camera, Vec2 positionBounds) {
    _gameCamera = &camera;
    _positionBounds = positionBounds;
}

void ClawMovement::Move(Directions direction) {
    if (IsAtRest()) {
        SetOff(direction, States::Moving);
    }
}

void ClawMovement::Stop() {
    if (IsMoving()) {
        _animator.PlayStopAnimation();
        _owner.StopClawMoveSound();
        _currentState = States::Stopping;
    }
}

void ClawMovement::MoveToPosition(float x) {
    if (IsAtRest()) {
        _targetX = Clamp(x, _positionBounds.x, _positionBounds.y);
        SetOff(Towards(X(), _targetX), States::MovingToPosition);
    }
}

void ClawMovement::BeginDrag(Vec2 pointer) {
    if (IsAtRest() || _currentState == States::MovingToPosition) {
        _currentState = States::BeginDragging;
        _inputPosition = pointer;
        _targetX = WorldXOf(pointer);
    }
}

void ClawMovement::Drag(Vec2 pointer) {
    const Directions direction = Towards(X(), _targetX);
    const float distance = std::abs(pointer.x - _inputPosition.x);
    if (_currentState == States::Dragging && direction != _direction) {
        _easeTime = 0;
        _direction = direction;
        _animator.PlayMoveAnimation(direction);
    } else if (_currentState == States::BeginDragging && distance > ClawControllerBase::DRAG_DISTANCE_THRESHOLD) {
        _easeTime = 0;
        _direction = direction;
        if (distance > ClawControllerBase::MOVE_ANIM_DISTANCE_THRESHOLD) {
            _animator.PlayMoveAnimation(direction);
            _owner.PlayClawMoveSound();
        }
        _targetX = WorldXOf(_inputPosition);
        _currentState = States::Dragging;
    }
    _inputPosition = pointer;
}

void ClawMovement::EndDrag() {
    if (IsMoving()) {
        Settle();
    }
}

void ClawMovement::Halt() {
    _currentState = States::Stopping;
    _easeTime = 0;
}

void ClawMovement::SetTransitioning(bool isTransitioning) {
    _currentState = isTransitioning ? States::Transitioning : States::Stopped;
    _owner.StopClawMoveSound();
}

void ClawMovement::UpdateManually() {
    switch (_currentState) {
    case States::Moving: Step(TryIncreaseMovementEase(1).value_or(1)); break;
    case States::MovingToPosition:
        TryIncreaseMovementEase(1);
        if (HasArrived()) {
            Settle();
        }
        Follow();
        break;
    case States::BeginDragging:
        TryDecreaseMovementEase(1);
        Follow();
        break;
    case States::Dragging: UpdateDragging(); break;
    case States::Stopping: {
        const std::optional<float> ease = TryDecreaseMovementEase(STOPPING_EASE_MULTIPLIER);
        if (!ease) {
            _currentState = States::Stopped;
        }
        Step(ease.value_or(0));
        break;
    }
    case States::Stopped:
    case States::Transitioning: break;
    }
}

void ClawMovement::UpdateDragging() {
    TryIncreaseMovementEase(1);
    if (_easeTime >= ClawControllerBase::EASE_TIME_DRAG_THRESHOLD && HasArrived()) {
        _animator.PlayIdleAnimation();
        _currentState = States::BeginDragging;
    }
    _targetX = WorldXOf(_inputPosition);
    Follow();
}

float ClawMovement::X() const {
    return _claw.Position().x;
}

void ClawMovement::SetX(float x) {
    Vec3 position = _claw.Position();
    position.x = Clamp(x, _positionBounds.x, _positionBounds.y);
    _claw.SetPosition(position);
}

float ClawMovement::WorldXOf(Vec2 pointer) const {
    return _gameCamera->ScreenToWorld({pointer, 0}).x;
}

bool ClawMovement::HasArrived() const {
    return std::abs(_targetX - X()) < ClawControllerBase::IDLE_ANIM_DISTANCE_THRESHOLD;
}

void ClawMovement::SetOff(Directions direction, States state) {
    _direction = direction;
    _easeTime = 0;
    _animator.PlayMoveAnimation(direction);
    _owner.PlayClawMoveSound();
    _currentState = state;
}

void ClawMovement::Settle() {
    _owner.StopClawMoveSound();
    _animator.PlayIdleAnimation();
    _currentState = States::Stopping;
}

std::optional<float> ClawMovement::TryIncreaseMovementEase(float multiplier) {
    if (_easeTime >= 1) {
        return std::nullopt;
    }
    return _moveEase.Evaluate(
        std::exchange(_easeTime, _easeTime + Time::Delta() * ClawControllerBase::EASE_SPEED * multiplier));
}

std::optional<float> ClawMovement::TryDecreaseMovementEase(float multiplier) {
    if (_easeTime < 0) {
        return std::nullopt;
    }
    return _moveEase.Evaluate(
        std::exchange(_easeTime, _easeTime - Time::Delta() * ClawControllerBase::EASE_SPEED * multiplier));
}

void ClawMovement::Step(float ease) {
    SetX(X() + ClawControllerBase::MOVE_SPEED * (_direction == Directions::Left ? -ease : ease));
    if (IsMoving()) {
        _owner.UpdateClawMoveSound(ClawControllerBase::MOVE_SPEED * ease);
    }
}

void ClawMovement::Follow() {
    constexpr float MAX_LEAD = FOLLOW_MAX_SPEED * FOLLOW_SMOOTH_TIME;
    const float target = Clamp(_targetX, X() - MAX_LEAD, X() + MAX_LEAD);
    SetX(SmoothDamp(X(), target, _velocity, FOLLOW_SMOOTH_TIME, Time::FixedDelta()));
    if (IsMoving()) {
        _owner.UpdateClawMoveSound(std::abs(_velocity) / FOLLOW_MAX_SPEED / 2);
    }
}

} // namespace lumbrook::claw
