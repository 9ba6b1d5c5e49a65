/*
 * Moves an animal between rest, activity, party and walks. A public call goes through ChangeState
 * to the virtual look of that state; if the animal is out, the base look sends it home instead. On
 * arrival ArrivedInDJSpot asks the house for the DJ's state, so a change made during the walk
 * still counts. Walks start in WalkTo, which keeps _state and _inDefaultPos in line with the move.
 */
#include "game/hub/world/beach/non_interactable_house_char.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/hub/world/beach/beach_house_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float STROLL_CHANCE = 0.5F;
constexpr float MIN_WALK_DISTANCE = 0.01F;

} // namespace

void NonInteractableHouseChar::Init(const BeachHouseController& house) {
    _houseController = &house;
    _lastState = States::Idle;
}

void NonInteractableHouseChar::PlayIdle() {
    // An animal on a walk is in state Walking, so no ending is played for it.
    if (_state == States::Active || _state == States::Party) {
        PlayPartyEndAnimation({});
    }
    ChangeState(States::Idle);
}

void NonInteractableHouseChar::PlayActive() {
    if (_state == States::Active || _state == States::Party) {
        PlayPartyEndAnimation({});
    }
    ChangeState(States::Active);
}

void NonInteractableHouseChar::PlayParty() {
    // No ending is played here, so an active set runs straight on into the party.
    ChangeState(States::Party);
}

void NonInteractableHouseChar::ChangeState(States state) {
    // The states are swapped before the look runs, because the looks read _lastState to tell
    // whether the animal was walking.
    _lastState = std::exchange(_state, state);
    switch (state) {
    case States::Idle: PlayIdleAnimation(); break;
    case States::Active: PlayActiveAnimation(); break;
    case States::Party: PlayPartyAnimation(); break;
    case States::Walking: break;
    }
}

bool NonInteractableHouseChar::PlayIdleAnimation() {
    if (_lastState == States::Walking) {
        if (!_inDefaultPos) {
            WalkToDefaultPosition();
        }
        // Read after the walk call: an animal within 0.01 of its place has already arrived by now,
        // and its look may show.
        return _inDefaultPos;
    }
    if (!Random::Chance(STROLL_CHANCE)) {
        return true;
    }
    // Back at its place it decides afresh, and may set out again.
    WalkFromSideToSide([this] { ArrivedInDJSpot(); });
    return false;
}

bool NonInteractableHouseChar::PlayActiveAnimation() {
    if (_lastState == States::Walking && !_inDefaultPos) {
        WalkToDefaultPosition();
        return false;
    }
    return true;
}

bool NonInteractableHouseChar::PlayPartyAnimation() {
    return PlayActiveAnimation();
}

void NonInteractableHouseChar::PlayPartyEndAnimation(std::function<void()> /*onComplete*/) {}

void NonInteractableHouseChar::ArrivedInDJSpot() {
    _inDefaultPos = true;
    // Without a house the DJ counts as idle.
    switch (_houseController ? _houseController->DjState() : DJState::Idle) {
    case DJState::Idle: ChangeState(States::Idle); break;
    case DJState::Active: ChangeState(States::Active); break;
    case DJState::Party: ChangeState(States::Party); break;
    }
}

void NonInteractableHouseChar::SetX(float x) {
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({x, position.y, position.z});
}

void NonInteractableHouseChar::WalkTo(float x, std::function<void()> onComplete) {
    // The older move is stopped first, or two tweens would pull at the same x.
    _moveTween.Kill();
    _inDefaultPos = false;
    ChangeState(States::Walking);

    const float way = x - GetNode().Position().x;
    // Too short for a walk: the animal snaps into place and the callback runs before WalkTo
    // returns.
    if (std::abs(way) <= MIN_WALK_DISTANCE) {
        SetX(x);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // A way to the right is positive and gives -1, which mirrors the left-facing art.
    GetNode().SetLocalScale({-Sign(way), 1, 1});
    // Distance over speed keeps the pace even: the cat's stroll to -2.9, across to 1.9 and home at
    // 0.7 takes about 4.1, 6.9 and 2.7 seconds.
    _moveTween = tween::MoveX(GetNode(), x, std::abs(way) / _stroll.walkSpeed).SetEase(Ease::Linear);
    if (onComplete) {
        _moveTween.OnComplete(std::move(onComplete));
    }
}

void NonInteractableHouseChar::WalkToDefaultPosition(std::function<void()> onComplete) {
    WalkTo(DefaultX(), [this, onComplete = std::move(onComplete)] {
        GetNode().SetLocalScale(1);
        // After a stroll the arrival runs twice, here and in onComplete. With the DJ idle, the
        // first finds _lastState Walking and settles into rest; the second finds Idle, so the
        // chance of a new stroll is drawn.
        ArrivedInDJSpot();
        if (onComplete) {
            onComplete();
        }
    });
}

void NonInteractableHouseChar::WalkFromSideToSide(std::function<void()> onComplete) {
    WalkTo(DefaultX() + _stroll.minMaxXPositions.x, [this, onComplete = std::move(onComplete)]() mutable {
        WalkTo(DefaultX() + _stroll.minMaxXPositions.y,
               [this, onComplete = std::move(onComplete)]() mutable { WalkToDefaultPosition(std::move(onComplete)); });
    });
}

} // namespace lumbrook::hub
