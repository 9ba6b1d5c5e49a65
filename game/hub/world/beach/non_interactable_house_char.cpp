#include "game/hub/world/beach/non_interactable_house_char.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float STROLL_CHANCE = 0.5F;
constexpr float MIN_WALK_DISTANCE = 0.01F;

} // namespace

void NonInteractableHouseChar::Follow(DJState djState) {
    _djState = djState;
    if (djState != DJState::Party && (_state == States::Active || _state == States::Party)) {
        PlayPartyEndAnimation();
    }
    EnterDJState();
}

void NonInteractableHouseChar::EnterDJState() {
    const bool wasWalking = _state == States::Walking;
    if (wasWalking && !_inDefaultPos) {
        WalkToDefaultPosition();
    } else if (_djState == DJState::Party) {
        _state = States::Party;
        PlayPartyAnimation();
    } else if (_djState == DJState::Active) {
        _state = States::Active;
        PlayActiveAnimation();
    } else if (!wasWalking && Random::Chance(STROLL_CHANCE)) {
        WalkFromSideToSide();
    } else {
        _state = States::Idle;
        PlayIdleAnimation();
    }
}

void NonInteractableHouseChar::SetX(float x) {
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({x, position.y, position.z});
}

void NonInteractableHouseChar::WalkTo(float x, std::function<void()> onComplete) {
    PlayWalkAnimation();
    _moveTween.Kill();
    _inDefaultPos = false;
    _state = States::Walking;

    const float way = x - GetNode().Position().x;
    if (std::abs(way) <= MIN_WALK_DISTANCE) {
        SetX(x);
        onComplete();
        return;
    }
    GetNode().SetLocalScale({-Sign(way), 1, 1});
    _moveTween = tween::MoveX(GetNode(), x, std::abs(way) / _stroll.walkSpeed)
                     .SetEase(Ease::Linear)
                     .OnComplete(std::move(onComplete));
}

void NonInteractableHouseChar::WalkToDefaultPosition(std::function<void()> onComplete) {
    WalkTo(_defaultX, [this, onComplete = std::move(onComplete)] {
        GetNode().SetLocalScale(1);
        _inDefaultPos = true;
        EnterDJState();
        if (onComplete) {
            onComplete();
        }
    });
}

void NonInteractableHouseChar::WalkFromSideToSide() {
    WalkTo(_defaultX + _stroll.minMaxXPositions.x, [this] {
        // Back at its place it decides afresh, and may set out again.
        WalkTo(_defaultX + _stroll.minMaxXPositions.y, [this] { WalkToDefaultPosition([this] { EnterDJState(); }); });
    });
}

} // namespace lumbrook::hub
