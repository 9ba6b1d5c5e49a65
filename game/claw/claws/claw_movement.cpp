/*
 * Moves the claw in x through a state machine that UpdateMovement advances. A held direction and
 * coasting go through Step, paced by the ease curve, while a target position is chased through
 * Follow. Both end in SetX, which clamps to the bounds, and the ease time left by one state
 * decides how the claw coasts in Stopping.
 */
#include "game/claw/claws/claw_controller_base.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"

// How a claw moves along its rail.

namespace lumbrook::claw {
namespace {

using namespace engine;

// Stopping lowers the ease time by 0.3 a second, so coasting down from 1 takes about 3.3 seconds.
constexpr float STOPPING_EASE_MULTIPLIER = 1.5f;
constexpr Seconds FOLLOW_SMOOTH_TIME = 0.2f;
constexpr float FOLLOW_MAX_SPEED = 40;

} // namespace

void ClawController::Halt() {
    _currentState = States::Stopping;
    _easeTime = 0;
}

void ClawController::SetTransitioning(bool isTransitioning) {
    _currentState = isTransitioning ? States::Transitioning : States::Stopped;
    // A claw sent away while it moves is no longer pumped, so its motor would otherwise loop on at its last volume.
    if (isTransitioning) {
        StopClawMoveSound();
    }
}

void ClawController::UpdateMovement() {
    switch (_currentState) {
    case States::Moving: Step(TryIncreaseMovementEase(1).value_or(1)); break;
    case States::MovingToPosition:
        // The returned ease is dropped because Follow sets the pace, but its time still grows, and
        // Stopping coasts down from it after Settle.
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

void ClawController::UpdateDragging() {
    TryIncreaseMovementEase(1);
    // At 0.2 a second, ease time climbing from 0 needs about 0.075 seconds to pass this threshold,
    // so a fresh drag does not go idle at once. Arrival is tested against the previous target.
    if (_easeTime >= EASE_TIME_DRAG_THRESHOLD && HasArrived()) {
        Animator().PlayIdleAnimation();
        _currentState = States::BeginDragging;
    }
    _targetPosition.x = WorldXOf(_inputPosition);
    Follow();
}

float ClawController::X() const {
    return GetNode().Position().x;
}

void ClawController::SetX(float x) {
    Vec3 position = GetNode().Position();
    position.x = Clamp(x, _positionBounds.x, _positionBounds.y);
    GetNode().SetPosition(position);
}

float ClawController::WorldXOf(Vec2 pointer) const {
    return _gameCamera->ScreenToWorld({pointer, 0}).x;
}

bool ClawController::HasArrived() const {
    return std::abs(_targetPosition.x - X()) < IDLE_ANIM_DISTANCE_THRESHOLD;
}

void ClawController::SetOff(Directions direction, States state) {
    _direction = direction;
    _easeTime = 0;
    Animator().PlayMoveAnimation(direction);
    PlayClawMoveSound();
    _currentState = state;
}

void ClawController::Settle() {
    StopClawMoveSound();
    Animator().PlayIdleAnimation();
    _currentState = States::Stopping;
}

std::optional<float> ClawController::TryIncreaseMovementEase(float multiplier) {
    if (_easeTime >= 1) {
        return std::nullopt;
    }
    // The curve is read at the old time, so the first step after SetOff uses its value at 0.
    return _parts.moveEase.Evaluate(std::exchange(_easeTime, _easeTime + Time::Delta() * EASE_SPEED * multiplier));
}

std::optional<float> ClawController::TryDecreaseMovementEase(float multiplier) {
    if (_easeTime < 0) {
        return std::nullopt;
    }
    return _parts.moveEase.Evaluate(std::exchange(_easeTime, _easeTime - Time::Delta() * EASE_SPEED * multiplier));
}

void ClawController::Step(float ease) {
    SetX(X() + MOVE_SPEED * (_direction == Directions::Left ? -ease : ease));
    if (IsMoving()) {
        UpdateClawMoveSound(MOVE_SPEED * ease);
    }
}

void ClawController::Follow() {
    constexpr float MAX_LEAD = FOLLOW_MAX_SPEED * FOLLOW_SMOOTH_TIME;
    // The target stays within 8 units (40 * 0.2) of the claw, which limits the chase speed: from x
    // 0, a target of 20 counts as 8.
    const float target = Clamp(_targetPosition.x, X() - MAX_LEAD, X() + MAX_LEAD);
    SetX(SmoothDamp(X(), target, _velocity.x, FOLLOW_SMOOTH_TIME, Time::FixedDelta()));
    // Settle may have stopped the hum earlier in the same update, and this check keeps it from
    // being fed again.
    if (IsMoving()) {
        UpdateClawMoveSound(std::abs(_velocity.x) / FOLLOW_MAX_SPEED / 2);
    }
}

} // namespace lumbrook::claw
